#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/physics/shape.h"

namespace engine::physics {

/// A live collider as the simulation sees it. A solid one is either part of a dynamic body's shape or stands in the
/// simulation by itself, following its object. Triggers are never in the simulation.
struct Proxy {
  Proxy(Collider& collider, uint64_t id) : collider(collider), object(collider.object()), id(id) {}

  const btTransform& pose() const { return stand_in.getWorldTransform(); }

  Collider& collider;
  Object& object;
  uint64_t id;            ///< Rises with each activation; whatever needs an order goes by it.
  uint32_t revision = 0;  ///< Of the object's transform, when it was last looked at.
  bool is_trigger = false;
  bool mobile = false;     ///< It has a body or has been moved.
  bool changed = true;     ///< Since its overlaps were last tested.
  bool announced = false;  ///< Contacts wait for the next frame's starts, so that no behaviour misses an enter.
  bool drifting = false;   ///< The stand-in has a velocity.
  uint64_t moved_in_frame = 0;
  Rigidbody* body = nullptr;  ///< Live.
  Bounds bounds;
  Bounds surroundings;  ///< The bounds with room to move; its possible overlaps were collected within these.
  Vec3 scale{0};
  ShapePtr shape;  ///< Null while it is scaled to 0.
  btRigidBody stand_in{0, nullptr, nullptr};
};

}  // namespace engine::physics
