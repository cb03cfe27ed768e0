#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {
namespace physics {
class Body;
}

/// Makes its object move under forces, with the colliders on and below it as its shape. Setting the object's
/// transform puts the body there. Vectors are in world space. A body without colliders takes no part in the world.
/// Deactivating it stops it dead.
class Rigidbody final : public Component {
 public:
  /// A force given once acts for this long.
  static constexpr float force_seconds = 0.02f;
  /// Metres a second, each second.
  static constexpr float gravity = 9.81f;

  Rigidbody();
  ~Rigidbody() override;

  /// A kinematic body follows its object, pushes others and still meets triggers. The switch stops it dead.
  bool is_kinematic() const;
  void set_kinematic(bool kinematic);

  Vec3 velocity() const;
  void set_velocity(Vec3 velocity);
  /// Radians a second.
  Vec3 angular_velocity() const;
  void set_angular_velocity(Vec3 velocity);
  Vec3 velocity_at(Vec3 point) const;

  void add_force(Vec3 force) { add_impulse(force * force_seconds); }
  void add_impulse(Vec3 impulse);
  void add_impulse_at(Vec3 impulse, Vec3 point);
  void add_angular_impulse(Vec3 impulse);

  bool use_gravity = true;
  // Set these before its first frame.
  float mass = 1;                        ///< Kilograms.
  Vec3 centre_of_mass{0};                ///< In the object's space.
  float drag = 0, angular_drag = 0.05f;  ///< The share of its speed lost in a second.
  glm::bvec3 frozen_rotation{false};     ///< About the world's axes.

  /// For the physics folder only.
  physics::Body& simulated() const { return *body_; }

 private:
  void liveness_changed() override;

  std::unique_ptr<physics::Body> body_;
};

}  // namespace engine
