/*
 * Takes a jet ski over a ramp and checks the tiles, the camera, the dome, the time scale and the
 * tilt of its marker. The ramp's trigger starts the jump, and the marker's height of 30 separates
 * low from up again. What follows runs on game time, so slow motion stretches it in real seconds.
 */
#include "game/vehicles/jet_ski_stunt.h"

#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace game {
namespace {

class JetSkiStunt : public EngineTest {
 protected:
  JetSkiStunt() {
    jet_ski.add<Rigidbody>().use_gravity = false;
    jet_ski.add<BoxCollider>(Vec3{1});
    camera.set_active(false);
    // Solid boxes at first; a tile counts as passable once its collider is a trigger.
    for (int n = 1; n <= jet_ski_stunt_1::tiles; ++n)
      spawn(formatted("Tile{}", n), {float(n) * 10, 0, 40}).add<BoxCollider>(Vec3{2});
    ramp.set_tag("JET");
    add_trigger<BoxCollider>(ramp, Vec3{4});
    stunt = jet_ski.add<jet_ski_stunt_1>();
  }
  bool tiles_are_passable() const { return find("Tile3")->get<BoxCollider>().is_trigger; }

  Object& jet_ski = spawn("JetSki", {0, 0, -20});
  // Hanging 29 above the jet ski, the marker is below 30 at water level and at 31 once the jet ski
  // is raised by 2.
  Object& marker = jet_ski.add_child("JETSKI", y_axis * 29.f);
  Object& camera = spawn("0A").add_child("CameraX");
  Object& dome = spawn("Dome", {50, 3, 50});
  Object& ramp = spawn("Ramp", {5, 0, 0});
  Ref<jet_ski_stunt_1> stunt;
};

TEST_F(JetSkiStunt, TheRampOpensTheTilesAndShowsTheJumpUntilTheJetSkiIsUpAgain) {
  run_frames(1);
  EXPECT_EQ(stunt->jetski, ObjectRef(marker));
  jet_ski.set_position({5, 0, 0});
  run_frames(2);
  EXPECT_TRUE(camera.active());
  EXPECT_TRUE(tiles_are_passable());
  EXPECT_TRUE(stunt->b_coll_on2) << "the marker is below 30, so it is low at once";
  EXPECT_TRUE(is_near(dome.position(), {5, 3, 0})) << "the dome comes under it, at its own height";
  EXPECT_NEAR(marker.local_euler().x, 0, 5) << "the tilt takes a second and a half";

  game_clock().set_time_scale(0.2f);
  jet_ski.set_position({5, 2, 12});  // Over the tiles, the marker above 30.
  run_frames(2);
  EXPECT_FALSE(stunt->b_coll_on || stunt->b_coll_on2);
  EXPECT_FALSE(tiles_are_passable());
  EXPECT_TRUE(camera.active());
  // After this 0.32 s of game time have gone, just short of 0.35. The next 0.2 s pass that point
  // and bring back full speed, so the 0.7 s after them carry game time to about 1.1 s, past the
  // second after which the camera goes off.
  run_seconds(1.6f);  // 0.32 s of game time.
  EXPECT_FLOAT_EQ(game_clock().time_scale(), 0.2f);
  run_seconds(0.2f);
  EXPECT_FLOAT_EQ(game_clock().time_scale(), 1) << "0.35 s after leaving the ramp's trigger";
  EXPECT_TRUE(camera.active());
  run_seconds(0.7f);
  EXPECT_FALSE(camera.active()) << "a second after it is up again";
  run_seconds(0.5f);
  EXPECT_NEAR(marker.local_euler().x, jet_ski_stunt_1::tilt, 0.01f);
}

}  // namespace
}  // namespace game
