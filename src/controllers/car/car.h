#pragma once

#include "controllers/car/chassis.h"

namespace controllers {

/// What both car controllers are. Its object needs a Rigidbody and a collider that clears the ground. With no input it
/// rolls to a stop and holds still; disabled, it brakes.
class Car : public Behaviour {
 public:
  void on_physics_step() override { chassis_->input = input; }

  /// km/h, never negative.
  float speed() const { return std::abs(forward_speed()); }
  /// km/h, negative in reverse.
  float forward_speed() const { return chassis_->forward_velocity() * kmh_per_metre_a_second; }
  /// From 0 at idle to 1, falling back at each change of gear.
  float revs() const;
  /// In metres, at walking pace and at a speed in km/h.
  float turning_radius() const { return settings().turning_radius; }
  float turning_radius_at(float kmh) const { return chassis_->turning_radius_at(kmh / kmh_per_metre_a_second); }
  /// The steering, in -1..1, that takes the rear axle through a point ahead at the present speed. For a point
  /// beyond its turning circle it turns sooner than that, and then runs straight.
  float steer_towards(Vec3 point) const;

  CarSettings& settings() const { return chassis_->settings; }
  const Chassis& chassis() const { return *chassis_; }

  /// Stays as it is set.
  CarInput input;

 protected:
  explicit Car(const CarSettings& settings) : first_settings_(settings) {}

 private:
  void attached() override;
  void liveness_changed() override;

  CarSettings first_settings_;
  Ref<Chassis> chassis_;
};

/// The car of a computer driver.
class SimpleCarController final : public Car {
 public:
  explicit SimpleCarController(const CarSettings& settings = {}) : Car(settings) {}

  float current_speed() const { return speed(); }
};

}  // namespace controllers
