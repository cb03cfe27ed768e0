/*
 * Chooses the input for each physics step from the player's controls, then lets the base class
 * pass it to the chassis.
 */
#include "controllers/car/car_controller.h"

#include "controllers/car/driver_controls.h"
#include "engine/time/clock.h"

namespace controllers {
namespace {

/// Long enough to let go of the brake after stopping.
constexpr float seconds_before_reversing = 0.35f;
constexpr float standstill_kmh = 0.5f;

}  // namespace

void CarController::on_physics_step() {
  if (player_control) {
    input = read_controls();
  } else if (had_control_) {
    // Written only on the step that control is lost, so input set by other code afterwards stands.
    input = {.brake = 1};
  }
  had_control_ = player_control;
  Car::on_physics_step();
}

CarInput CarController::read_controls() {
  const DriverControls& controls = driver_controls();
  const bool asks_to_reverse = !settings().has_gearbox && controls.brake > 0 && controls.throttle == 0;
  const bool held_at_rest = asks_to_reverse && forward_speed() < standstill_kmh;
  seconds_held_at_rest_ = held_at_rest ? seconds_held_at_rest_ + game_clock().physics_delta() : 0;
  // Braking to a stop must last over 0.35 s before it becomes reverse throttle; a car already
  // rolling back faster than 0.5 km/h skips the wait.
  if (held_at_rest && (seconds_held_at_rest_ > seconds_before_reversing || forward_speed() < -standstill_kmh)) {
    return {.throttle = -controls.brake, .steer = controls.steer()};
  }
  return {controls.throttle, controls.brake, controls.steer()};
}

}  // namespace controllers
