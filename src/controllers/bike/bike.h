#pragma once

#include "controllers/bike/bike_settings.h"
#include "controllers/car/car.h"

namespace controllers {

/// A motorbike or a bicycle. Its object needs a Rigidbody and a collider that clears the ground. The body is held
/// upright, and its tyres act at the centre of mass, so no turn can tip it; `model` leans into the turns instead.
/// With no input it rolls to a stop and holds still.
class Bike final : public Car {
 public:
  explicit Bike(const BikeSettings& settings = motorbike)
      : Car(settings.chassis()), bike_settings(settings), power(settings.power), speed_limit(settings.speed_limit) {}

  void on_physics_step() override;
  void on_update() override;

  float current_speed() const { return speed(); }
  /// Of the model, in degrees: positive leans to the right.
  float lean() const { return lean_; }

  /// Takes the rider off the seat in a tumble that ends lying on the ground.
  void throw_rider();
  /// Puts the rider back where they sat.
  void seat_rider();
  bool rider_thrown() const { return thrown_; }

  BikeSettings bike_settings;
  // The inputs; each stays as it is set.
  float throttle = 0;           ///< Forwards, 0..1. Above 1 (computer riders go to 1.1) it pulls harder still.
  float backward_throttle = 0;  ///< -1..0: it brakes, and once stopped it backs.
  float steering = 0;           ///< -1..1, positive to the right.
  bool shift = false;           ///< Holds the higher gear: a higher speed limit and a stronger pull.
  float power;                  ///< Of the engine; the bicycle's is the rider's legs.
  float speed_limit;            ///< km/h going forwards.

  ObjectRef model;  ///< Leans into the turns. The wheels and the rider hang below it.
  ObjectRef rider;  ///< A child of the model, on the seat.

 private:
  void hold_upright(float seconds);
  void lean_into_turn(float seconds);
  void tumble(float seconds);

  float lean_ = 0;
  bool thrown_ = false, landed_ = false;
  Vec3 tumbling_velocity_{0}, tumbling_axis_{0};
  ObjectRef seat_;
  Vec3 seat_position_{0}, seat_euler_{0};
};

}  // namespace controllers
