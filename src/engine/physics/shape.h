#pragma once

#include <map>
#include <memory>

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

}  // namespace engine::physics
