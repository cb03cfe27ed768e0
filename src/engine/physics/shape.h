#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/simulation.h"

namespace engine::physics {

/// It keeps alive whatever shapes and triangles it is made of.
using ShapePtr = std::shared_ptr<btCollisionShape>;

/// Makes colliders' shapes, and remembers what it has worked out from each mesh.
class ShapeMaker {
 public:
  /// Round the collider's centre, at a world scale. Null when it has no extent.
  ShapePtr make(const Collider& collider, Vec3 scale);

 private:
  struct Triangles;
  struct Derived {
    std::shared_ptr<Triangles> triangles;
    std::vector<Vec3> hull;
  };

  Derived& derived_from(const MeshPtr& mesh);
  ShapePtr make_hull(const MeshPtr& mesh, Vec3 scale);
  ShapePtr make_triangles(const MeshPtr& mesh, Vec3 scale);

  std::map<std::weak_ptr<const Mesh>, Derived, std::owner_less<>> meshes_;
};

struct ShapeHit {
  float fraction;  ///< Of the way from the ray's start to its end.
  btVector3 normal;
};

std::optional<ShapeHit> cast_ray(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                 const btVector3& to);
/// False only if nothing of the shape lies within the bounds. It looks into a set of boxes.
bool may_reach(const btCollisionShape& shape, const btTransform& pose, const Bounds& bounds);
/// Whether the shape is a box with the point inside.
bool is_box_around(const btCollisionShape& shape, const btTransform& pose, const btVector3& point);

}  // namespace engine::physics
