#include "content/campaigns/fruit/fruit_cart.h"

#include "controllers/car/car_controller.h"
#include "controllers/car/car_recovery.h"
#include "engine/physics/joint.h"
#include "support/proving_ground.h"

namespace content {
namespace {

using namespace controllers;

/// The quad bike and the rickshaw, each with the fruit cart on its hitch.
class FruitCartTest : public ProvingGround, public testing::WithParamInterface<VehicleKind> {
 protected:
  float hitch_gap() const {
    const BallJoint& hitch = cart.get<BallJoint>();
    return glm::distance(cart.to_world(hitch.anchor), vehicle.to_world(hitch.connected_anchor));
  }

  /// Fails if the cart lets go, tips or shakes.
  void drive(const DriverControls& controls, float seconds) {
    driver_controls() = controls;
    for (int frame = 0; frame < int(seconds * Clock::frames_per_second); ++frame) {
      run_frames(1);
      ASSERT_LT(hitch_gap(), 0.1f);
      ASSERT_GT(cart.up().y, 0.9f) << "the cart tips";
      ASSERT_LT(glm::length(cart.get<Rigidbody>().angular_velocity()), 2.5f) << "the cart shakes";
    }
  }

  Object& level = spawn("Level");
  Object& vehicle = make_vehicle(level, {.kind = GetParam()}, {});
  Object& cart = add_towed_cart(level, vehicle, GetParam() == VehicleKind::quad_bike ? quad_bike_ball : rickshaw_ball);
};

INSTANTIATE_TEST_SUITE_P(BothVehicles, FruitCartTest, testing::Values(VehicleKind::quad_bike, VehicleKind::rickshaw));

TEST_P(FruitCartTest, FollowsRoundCornersAndOverAKerbWithoutTipping) {
  obstacle({0, 0.06f, 14}, {8, 0.12f, 0.6f});  // A kerb across the way, 12 cm high.
  drive({.throttle = 0.7f}, 5);
  EXPECT_GT(cart.position().z, 12) << "the cart came over the kerb";
  for (const float steer : {1.f, -1.f}) drive({.throttle = 0.6f, .arrow_steer = steer}, 4);
  // Held at a standstill, the brake would reverse it.
  drive({.brake = 1}, 1.5f);
  drive({}, 1.5f);
  // Behind the vehicle, near its line, and resting.
  const Vec3 back = vehicle.to_local(cart.position());
  EXPECT_LT(back.z, -2);
  EXPECT_LT(std::abs(back.x), 1.5f);
  EXPECT_LT(glm::length(cart.get<Rigidbody>().velocity()), 0.3f);
}

TEST_P(FruitCartTest, ComesBackBehindTheVehicleWhenThatIsPutBack) {
  drive({.throttle = 0.5f}, 2);
  vehicle.get<CarRecovery>().recover();
  vehicle.set_position(vehicle.position() + Vec3{40, 0, 20});
  run_frames(2);
  EXPECT_EQ(cart.get<game::Trailer>().put_backs(), 1);
  drive({.throttle = 0.5f}, 2);
}

}  // namespace
}  // namespace content
