#pragma once

#include <string_view>

#include "controllers/car/car.h"
#include "game/core/game_manager.h"
#include "playtest/hands.h"

namespace playtest {

/// The names of the controls that drive a vehicle: a car's, or the bike pad's. An empty name is a control that the
/// set lacks.
struct DrivingControls {
  std::string_view left, right, throttle, brake, reverse, higher_gear;
};
/// A car's, where the gear lever stands in for a missing "Reverse".
inline constexpr DrivingControls car_controls{"SteerLeft", "SteerRight", "Throttle", "Brake", "Reverse", ""};
/// The bike pad, whose brake backs the bike once it stands, and whose "Shift" is held for the higher gear.
inline constexpr DrivingControls bike_pad{"Left", "Right", "Forward", "Backward", "Backward", "Shift"};
/// The set whose brake is showing, if any.
const DrivingControls* showing_driving_controls();

/// Works a car's or a bike's on-screen controls.
class CarHands {
 public:
  explicit CarHands(game::SteeringMode steering) : steering_(steering) {}

  /// `steer` is -1..1; `speed` is in metres a second, negative in reverse.
  void drive(Hands& hands, const controllers::Car& car, float steer, float speed);
  /// Taps the steering switch until the chosen mode is on.
  void choose_steering(Hands& hands);
  /// Steers towards `wanted` from where the steering is `now`, both -1..1, in whichever mode is on. The bike pad has
  /// arrows alone.
  void steer(Hands& hands, float now, float wanted);

 private:
  void pedal(Hands& hands, const controllers::Car& car, float wanted);

  game::SteeringMode steering_;
  const DrivingControls* controls_ = &car_controls;
  float wheel_degrees_ = 0;
  int frame_ = 0;
};

}  // namespace playtest
