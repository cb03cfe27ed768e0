#pragma once

namespace controllers {

/// The state of the driving controls. The HUD writes it each frame, and every car under the player's control reads it.
struct DriverControls {
  float throttle = 0;     ///< 0..1, or down to -1 in reverse gear.
  float brake = 0;        ///< 0..1
  float arrow_steer = 0;  ///< -1..1, positive to the right.
  float wheel_steer = 0;  ///< Likewise.
  bool use_steering_wheel = false;
  bool use_tilt = false;

  /// The arrows while one is held; otherwise the wheel or the device's tilt, as far as they are switched on.
  float steer() const;
};

/// It outlives scenes and engines: a new game starts by assigning `{}`.
DriverControls& driver_controls();

}  // namespace controllers
