/*
 * Makes one bike of each kind and drives them by setting throttle and steering directly, with no
 * pad and no level. One test measures how they stand, speed up, lean and turn the crank; the other
 * saves pictures when a folder is named.
 */
#include "content/art/vehicles/bikes.h"

#include "content/worlds/skies.h"
#include "controllers/bike/bike.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/vehicles/bike_pedals.h"
#include "playtest/album.h"
#include "support/proving_ground.h"

namespace content {
namespace {

class Bikes : public controllers::ProvingGround {};

TEST_F(Bikes, BothKindsStandGoTurnAndTheBicyclesCrankTurns) {
  Object& world = spawn("World");
  controllers::Bike& motorbike =
      make_bike(world, BikeKind::motorbike, palette::red, {{0, 0, 0}, 0}).get<controllers::Bike>();
  controllers::Bike& bicycle =
      make_bike(world, BikeKind::bicycle, palette::blue, {{20, 0, 0}, 0}).get<controllers::Bike>();
  // Nothing is pressed yet, so the bikes can settle before they are checked at rest.
  run_seconds(3);
  for (controllers::Bike* bike : {&motorbike, &bicycle}) {
    // up().y is the cosine of the tilt, so 0.999 allows about 2.6 degrees.
    EXPECT_GT(bike->object().up().y, 0.999f) << bike->object().name();
    EXPECT_LT(bike->current_speed(), 0.1f) << bike->object().name();
    bike->throttle = 1;
    bike->steering = 0.5f;
  }
  const Object& crank = bicycle.object().child("Lean").child("Crank");
  // The unwrapped angle counts on past 360, so full turns of the crank are not lost.
  const float crank_at_rest = crank.unwrapped_euler().x;
  run_seconds(6);
  for (const controllers::Bike* bike : {&motorbike, &bicycle}) {
    EXPECT_GT(bike->current_speed(), 25) << bike->object().name();
    EXPECT_GT(bike->lean(), 10) << bike->object().name();
    // Allows about 8 degrees of tilt, less than the 10 of lean just asked for, so the lean cannot
    // be in the bike object's own rotation.
    EXPECT_GT(bike->object().up().y, 0.99f) << bike->object().name();
  }
  EXPECT_GT(std::abs(crank.unwrapped_euler().x - crank_at_rest), 360);
  // The pedals stay flat under the feet, across the bike however far it has turned.
  const Object& frame = *crank.parent();
  ASSERT_GT(std::abs(std::remainder(bicycle.object().heading(), 360.f)), 30) << "it has turned";
  // Below -0.99 the two right axes point opposite ways to within about 8 degrees, so the pedal
  // lies across the bike.
  for (const Object* pedal : crank.children()) EXPECT_LT(glm::dot(pedal->right(), frame.right()), -0.99f);
}

/// Only on request, since it needs OpenGL ES: ODDJOBS_PICTURES=folder.
TEST_F(Bikes, PicturesOfBothKindsAreSavedOnRequest) {
  const char* folder = std::getenv("ODDJOBS_PICTURES");
  if (!folder) GTEST_SKIP() << "ODDJOBS_PICTURES names no folder";
  Object& world = spawn("World");
  add_daylight(world);
  Object& ground = spawn("Grass", {0, -0.01f, 0});
  MeshKit grass;
  grass.tile(Vec3{0}, {200, 200}, palette::grass);
  ground.add<MeshRenderer>(grass.finish());
  controllers::Bike& motorbike =
      make_bike(world, BikeKind::motorbike, palette::red, {{0, 0, 0}, 0}).get<controllers::Bike>();
  controllers::Bike& bicycle =
      make_bike(world, BikeKind::bicycle, palette::blue, {{3, 0, 0}, 0}).get<controllers::Bike>();
  Object& eye = spawn("Camera", {5.5f, 1.6f, 3.2f}, {12, 232, 0});
  eye.add<Camera>();
  playtest::Album album(folder, "bikes");
  run_seconds(1);
  album.take("standing");
  for (controllers::Bike* bike : {&motorbike, &bicycle}) {
    bike->throttle = 1;
    bike->steering = -1;
  }
  run_seconds(1.2f);
  eye.set_position(motorbike.object().position() + Vec3{4, 1.5f, 4});
  // Worked out after the camera has moved, since the heading to the motorbike depends on where the
  // camera now is.
  eye.set_local_euler({12, heading_of(motorbike.object().position() - eye.position()), 0});
  album.take("turning");
  motorbike.throw_rider();
  run_seconds(0.5f);
  album.take("thrown");
  album.save_contact_sheet();
}

}  // namespace
}  // namespace content
