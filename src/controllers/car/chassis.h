#pragma once

#include <array>

#include "controllers/car/car_settings.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"

namespace controllers {

/// Carries its object's Rigidbody on four sprung rays and moves it as tyres would. The tyres act at the centre of mass,
/// so no turn can tip it; the lean that one sees is only in the model. A Car adds it and gives it its input.
class Chassis final : public Behaviour {
 public:
  explicit Chassis(const CarSettings& settings) : settings(settings) {}

  void on_create() override { body_ = object().get<Rigidbody>(); }
  void on_physics_step() override;
  void on_collision_enter(const Collision& collision) override { note_wall(collision); }
  void on_collision_stay(const Collision& collision) override { note_wall(collision); }

  /// Metres a second, negative in reverse.
  float forward_velocity() const;
  /// At full lock and this many metres a second.
  float turning_radius_at(float velocity) const;
  /// Where the steering is now, in -1..1.
  float steering() const { return steering_; }
  bool is_braking() const { return braking_; }
  int wheels_on_ground() const { return wheels_on_ground_; }
  /// How far the ground has pushed a wheel at this place of the car above its rest, in metres.
  float wheel_lift(Vec3 local_position) const;
  float seconds_since_wall() const { return seconds_since_wall_; }

  CarSettings settings;
  CarInput input;

 private:
  enum Corner { rear_left, rear_right, front_left, front_right, corners };

  void turn_steering(float seconds);
  /// Returns the ground's normal.
  Vec3 push_springs(float seconds);
  void grip(Vec3 normal, float seconds);
  float driven(float velocity, float seconds);
  /// The turn, in radians a second, that lays the car alongside a wall that it is grazing.
  float glancing_turn(Vec3 travel) const;
  void level_out(float seconds);
  void note_wall(const Collision& collision);

  Ref<Rigidbody> body_;
  std::array<float, corners> lifts_{};
  float steering_ = 0;
  int wheels_on_ground_ = 0;
  bool braking_ = false;
  Vec3 wall_normal_{0};
  float seconds_since_wall_ = 1e3f;
};

}  // namespace controllers
