#pragma once

#include <optional>

#include "engine/physics/simulation.h"

/// Boxes and spheres are worked out here, exactly; Bullet's general methods, many times slower, do the rest.
namespace engine::physics {

struct ShapeHit {
  float fraction;  ///< Of the way from the ray's start to its end.
  btVector3 normal;
};

std::optional<ShapeHit> cast_ray(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                 const btVector3& to);
/// False only if nothing of the shape lies within the bounds. It looks into a set of boxes.
bool may_reach(const btCollisionShape& shape, const btTransform& pose, const Bounds& bounds);
/// `b_in_a` is the second shape's pose in the space of the first.
bool intersect(const btCollisionShape& a, const btCollisionShape& b, const btTransform& b_in_a, Simulation& simulation);

}  // namespace engine::physics
