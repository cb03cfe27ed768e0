/*
 * Holds the one set of driving controls that the whole program shares and settles which steering
 * input counts.
 */
#include "controllers/car/driver_controls.h"

#include "engine/input/input.h"

namespace controllers {
namespace {

/// Nobody holds a phone quite level.
constexpr float tilt_dead_zone = 0.04f;

float tilt_steer() {
  const float tilt = engine::input().tilt();
  // Steering grows from zero at the dead zone's edge: a tilt of 0.52 gives 0.5.
  return std::copysign(engine::fraction_between(tilt_dead_zone, 1, std::abs(tilt)), tilt);
}

}  // namespace

float DriverControls::steer() const {
  if (arrow_steer != 0) return arrow_steer;
  if (use_steering_wheel && wheel_steer != 0) return wheel_steer;
  return use_tilt ? tilt_steer() : 0;
}

DriverControls& driver_controls() {
  static DriverControls controls;
  return controls;
}

}  // namespace controllers
