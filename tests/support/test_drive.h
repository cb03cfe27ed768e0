#pragma once

#include "content/art/vehicles/vehicles.h"
#include "controllers/car/car_controller.h"
#include "controllers/car/car_recovery.h"
#include "support/proving_ground.h"

namespace content {

/// One vehicle of the game on the proving ground, driven through its controls. It never tips, and never needs
/// putting back.
class TestDrive : public controllers::ProvingGround {
 protected:
  explicit TestDrive(VehicleKind kind)
      : vehicle(make_vehicle(spawn("Level"), {.kind = kind}, {})), car(vehicle.get<controllers::CarController>()) {}
  ~TestDrive() override { EXPECT_EQ(vehicle.get<controllers::CarRecovery>().recoveries(), 0); }

  void drive(const controllers::DriverControls& controls, float seconds) {
    controllers::driver_controls() = controls;
    for (int frame = 0; frame < int(seconds * Clock::frames_per_second); ++frame) {
      run_frames(1);
      ASSERT_GT(vehicle.up().y, 0.97f) << vehicle.name() << " tips";
    }
  }

  Object& vehicle;
  controllers::CarController& car;
};

}  // namespace content
