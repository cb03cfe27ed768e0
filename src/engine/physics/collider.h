#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace engine {

class Rigidbody;

/// A solid shape or a trigger volume. It belongs to the body on its own object or on the nearest ancestor that has
/// one; without a body it stands still unless its object is moved. Shapes follow the object's scale, and a collider
/// scaled to 0 is absent. Set the fields before its first frame.
class Collider : public Component {
 public:
  const std::string& tag() const { return object().tag(); }
  const std::string& name() const { return object().name(); }
  /// Null when it has none.
  Rigidbody* body() const;

  Vec3 centre{0};
  bool is_trigger = false;
  float friction = 0.5f;
  float bounciness = 0;

 protected:
  void liveness_changed() override;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size, Vec3 at = Vec3{0}) : size(size) { centre = at; }

  Vec3 size;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius, Vec3 at = Vec3{0}) : radius(radius) { centre = at; }

  float radius;
};

/// Stands along Y; `height` includes both caps.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider(float radius, float height, Vec3 at = Vec3{0}) : radius(radius), height(height) { centre = at; }

  float radius, height;
};

/// The triangles themselves, or their convex hull, which is what a moving body needs.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(MeshPtr mesh, bool convex = false) : mesh(std::move(mesh)), convex(convex) {}

  MeshPtr mesh;
  bool convex;
};

/// Many fixed boxes as one collider: the walls, trees and fences of a piece of the world.
class BoxSetCollider final : public Collider {
 public:
  struct Box {
    Vec3 centre{0};
    Vec3 size{1};
    Quat rotation = no_rotation;
  };

  explicit BoxSetCollider(std::vector<Box> boxes) : boxes(std::move(boxes)) {}

  std::vector<Box> boxes;
};

/// Adds a trigger volume: `add_trigger<BoxCollider>(stop, Vec3{4, 3, 12})`.
template <class Shape, class... Args>
Shape& add_trigger(Object& object, Args&&... arguments) {
  Shape& shape = object.add<Shape>(std::forward<Args>(arguments)...);
  shape.is_trigger = true;
  return shape;
}

/// Two solid colliders touching, as one of them sees it.
struct Collision {
  struct Point {
    Vec3 position;
    Vec3 normal;  ///< Away from the other collider.
  };

  Collider& collider;         ///< The other one.
  Object& other;              ///< The object of its body, or its own when it has none.
  Vec3 relative_velocity;     ///< The other's less one's own, just before the step.
  std::vector<Point> points;  ///< Empty when the contact ends.
};

}  // namespace engine
