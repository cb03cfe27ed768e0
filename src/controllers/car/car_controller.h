#pragma once

#include "controllers/car/car.h"

namespace controllers {

/// A car that the player can drive, through driver_controls().
class CarController final : public Car {
 public:
  explicit CarController(const CarSettings& settings = {}) : Car(settings) {}

  void on_physics_step() override;

  /// Taking it away puts the brake on, until something else sets `input`.
  bool player_control = true;

 private:
  CarInput read_controls();

  bool had_control_ = false;
  float seconds_held_at_rest_ = 0;
};

}  // namespace controllers
