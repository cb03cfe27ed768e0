/*
 * Lets a vehicle coast into a joint volume and checks that it is held while the cameras, panels
 * and brakes change, then let go. The volume acts through its tag and the physics contact, so
 * frames must run until the first change shows.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/game_manager.h"
#include "game/vehicles/trailer.h"
#include "support/engine_test.h"

namespace game {
namespace {

using TowingView = EngineTest;

TEST_F(TowingView, AtTheJointVolumeTheVehicleWaitsAMomentWhileTheViewChanges) {
  Object& vehicle = spawn("Vehicle", {0, 0, -3});
  vehicle.add<BoxCollider>(Vec3{1});
  Rigidbody& body = vehicle.add<Rigidbody>();
  // There is no ground here; without this the vehicle would fall away from the volume.
  body.use_gravity = false;
  auto& view = vehicle.add<jointed>();
  view.player = vehicle;
  for (ObjectRef* part : {&view.plane, &view.plan1, &view.cam1, &view.coll, &view.indicate, &view.map, &view.mapioc,
                          &view.brake, &view.brake1}) {
    *part = spawn("Part");
  }
  // These two start hidden because the test waits for them to appear.
  view.plan1->set_active(false);
  view.map->set_active(false);
  Object& volume = spawn("Volume");
  volume.set_tag("joint");
  add_trigger<BoxCollider>(volume, Vec3{4});

  body.set_velocity({0, 0, 3});
  // The vehicle's front is at -2.5 and the volume begins at -2, so at 3 m/s they meet after about
  // 0.17 s; 60 frames only bound the wait.
  for (int frame = 0; frame < 60 && !view.plan1->active(); ++frame) run_frames(1);
  EXPECT_TRUE(body.is_kinematic());
  EXPECT_EQ(state().i, tilt_steering);
  EXPECT_FALSE(view.cam1->active() || view.plane->active() || view.coll->active() || view.indicate->active());
  EXPECT_EQ(view.brake->local_scale(), Vec3{0});
  EXPECT_EQ(view.brake1->local_scale(), Vec3{jointed::shown_brake_scale});
  EXPECT_FALSE(view.map->active()) << "not while it stands in the volume";

  // It is freed a second after the volume last held it.
  volume.set_active(false);
  // Held as a kinematic body, the vehicle would not roll out by itself, so switching the volume
  // off is what ends the contact.
  run_seconds(1.2f);
  EXPECT_FALSE(body.is_kinematic());
  EXPECT_TRUE(view.map->active() && view.mapioc->active());
}

}  // namespace
}  // namespace game
