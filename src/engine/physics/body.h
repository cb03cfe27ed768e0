#pragma once

#include "engine/physics/proxy.h"

namespace engine::physics {

/// A Rigidbody as the simulation sees it: the solid colliders of a dynamic body as one shape round its centre of mass.
class Body {
 public:
  explicit Body(Rigidbody& owner);

  /// Makes the shape anew from `parts` and enters the simulation if the body is dynamic.
  void rebuild(Simulation& simulation);
  void withdraw(Simulation& simulation);
  /// Follows the object if something else has moved it.
  void read_object(Simulation& simulation);
  /// Follows a collider that may have moved within the body.
  void read_part(const Proxy& part);
  void prepare_step();
  void write_object();

  bool is_dynamic() const { return !kinematic && owner.is_live(); }
  Proxy& part_of_child(int child) const { return *children_[size_t(child)].part; }

  Rigidbody& owner;
  btRigidBody motion{1, nullptr, nullptr};
  std::vector<Proxy*> parts;  ///< All its colliders, triggers included.
  bool kinematic = false;
  bool stale = true;  ///< It must be rebuilt before the next step.
  Vec3 velocity_before_step{0};

 private:
  struct Child {
    Proxy* part;
    btTransform part_pose;  ///< In the body's space.
  };

  btTransform object_pose() const;
  btTransform pose_within(const Proxy& part) const;

  std::unique_ptr<btCompoundShape> shape_;
  std::vector<Child> children_;  ///< One for each child of the shape.
  uint32_t revision_ = 0;
};

}  // namespace engine::physics
