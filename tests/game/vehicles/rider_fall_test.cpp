/*
 * Sets the shared falling flag and checks that the bicycle's rider is thrown and later seated
 * again. The model and the rider are attached before the falling component, and frames must run
 * after each change of the flag.
 */
#include "game/vehicles/rider_fall.h"

#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "support/proving_ground.h"

namespace game {
namespace {

class RiderFallTest : public controllers::ProvingGround {
 protected:
  // The flag outlives the fixture, so a test that stops halfway would otherwise leave later riders
  // falling.
  ~RiderFallTest() override { state().falling = false; }
};

TEST_F(RiderFallTest, TheRiderLeavesTheSeatWhileFallingAndSitsAgainAfter) {
  Object& object = spawn("Bike");
  object.add<Rigidbody>().mass = 1000;
  object.add<BoxCollider>(Vec3{0.5f, 0.9f, 1.8f}, Vec3{0, 0.8f, 0});
  controllers::Bike& bike = object.add<controllers::Bike>(controllers::bicycle);
  bike.model = object.add_child("Model");
  bike.rider = bike.model->add_child("Rider", y_axis);
  object.add<RiderFall>();
  run_seconds(1);
  EXPECT_FALSE(bike.rider_thrown());
  state().falling = true;
  run_seconds(2);
  EXPECT_TRUE(bike.rider_thrown());
  // A thrown rider has no parent at all, so the height read next is its own and not the bicycle's.
  EXPECT_FALSE(bike.rider->parent());
  EXPECT_LT(bike.rider->position().y, 0.5f);
  state().falling = false;
  run_frames(1);
  EXPECT_EQ(bike.rider->parent(), bike.model);
  // The seat is 1 m above the model's origin and the bicycle still stands at the origin.
  EXPECT_TRUE(is_near(bike.rider->position(), y_axis, 1e-3f));
}

}  // namespace
}  // namespace game
