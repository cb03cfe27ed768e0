#pragma once

#include "controllers/car/car.h"
#include "game/core/game_manager.h"
#include "playtest/hands.h"

namespace playtest {

/// Works a car's on-screen controls.
class CarHands {
 public:
  explicit CarHands(game::SteeringMode steering) : steering_(steering) {}

  /// `steer` is -1..1; `speed` is in metres a second, negative in reverse.
  void drive(Hands& hands, const controllers::Car& car, float steer, float speed);
  /// Taps the steering switch until the chosen mode is on.
  void choose_steering(Hands& hands);
  /// Steers towards `wanted` from where the steering is `now`, both -1..1, in whichever mode is on.
  void steer(Hands& hands, float now, float wanted);

 private:
  void pedal(Hands& hands, const controllers::Car& car, float wanted);

  game::SteeringMode steering_;
  float wheel_degrees_ = 0;
  int frame_ = 0;
};

}  // namespace playtest
