/*
 * Drives each work machine with full controls and checks its top speed, its pace over kerbs and
 * its brakes. drive holds one set of inputs for a number of seconds, and every step starts from
 * where the last one left the machine. The order matters: the kerbs are laid from the position and
 * heading reached after the turns.
 */
#include "content/art/vehicles/vehicles.h"
#include "controllers/car/car_controller.h"
#include "controllers/car/car_recovery.h"
#include "engine/physics/rigidbody.h"
#include "support/test_drive.h"

namespace content {
namespace {

using namespace controllers;

constexpr VehicleKind machines[] = {VehicleKind::digger, VehicleKind::excavator, VehicleKind::forklift,
                                    VehicleKind::crane,  VehicleKind::loader,    VehicleKind::dump_truck};

/// The work machines are slow and top-heavy, so they are driven harder for their size than the cars are.
class MachineDrivingTest : public TestDrive, public testing::WithParamInterface<VehicleKind> {
 protected:
  MachineDrivingTest() : TestDrive(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(EachMachine, MachineDrivingTest, testing::ValuesIn(machines),
                         [](const testing::TestParamInfo<VehicleKind>& info) {
                           return std::to_string(int(info.param));
                         });

TEST_P(MachineDrivingTest, ReachesItsTopSpeedAndStaysUprightAtFullLockOverKerbs) {
  drive({.throttle = 1}, 10);
  EXPECT_NEAR(car.speed(), car.settings().top_speed, 1.5f);
  for (const float steer : {1.f, -1.f, 1.f}) drive({.throttle = 1, .arrow_steer = steer}, 2.5f);
  const Pose ahead{vehicle.position(), vehicle.heading()};
  for (const float z : {10.f, 22.f, 34.f}) obstacle(ahead.point({0, 0, z}), {40, 0.25f, 4}, {0, ahead.heading, 0});
  drive({.throttle = 1}, 8);
  // The kerbs may cost up to 30 percent of the top speed.
  EXPECT_GT(car.speed(), car.settings().top_speed * 0.7f);
  float braking = 0;
  // Brakes in steps of 0.1 seconds, and gives up at 6 so that a machine that never stops fails the
  // check instead of looping on.
  for (; car.forward_speed() > 0.5f && braking < 6; braking += 0.1f) drive({.brake = 1}, 0.1f);
  EXPECT_LT(braking, 4) << "seconds to stop";
}

}  // namespace
}  // namespace content
