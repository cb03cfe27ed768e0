#include "engine/physics/shape.h"

#include <LinearMath/btConvexHullComputer.h>

#include <deque>

namespace engine::physics {
namespace {

constexpr float smallest_scale = 1e-4f;
constexpr float hull_margin = 0.01f;

struct BoxSet {
  std::deque<btBoxShape> boxes;
  btCompoundShape compound;
};

ShapePtr make_box_set(const BoxSetCollider& collider, Vec3 scale) {
  if (collider.boxes.empty()) return nullptr;
  const auto set = std::make_shared<BoxSet>();
  for (const BoxSetCollider::Box& box : collider.boxes) {
    set->compound.addChildShape(to_bullet(box.centre * scale, box.rotation),
                                &set->boxes.emplace_back(to_bullet(box.size * glm::abs(scale) / 2.f)));
  }
  return {set, &set->compound};
}

/// Visits the children whose bounds meet a box given in the compound's own space.
template <class Visit>
void for_each_child_within(const btCompoundShape& compound, const btDbvtNode& node, const btDbvtVolume& volume,
                           Visit& visit) {
  if (!Intersect(node.volume, volume)) return;
  if (node.isleaf()) return visit(*compound.getChildShape(node.dataAsInt), compound.getChildTransform(node.dataAsInt));
  for (const btDbvtNode* branch : node.childs) for_each_child_within(compound, *branch, volume, visit);
}

/// Exact, where Bullet's general method is slow and some millimetres out on a box as large as the ground.
std::optional<ShapeHit> cast_at_box(const btVector3& half, const btVector3& from, const btVector3& to) {
  ShapeHit entry{-1, {0, 0, 0}};
  float exit = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float travel = to[axis] - from[axis];
    if (std::abs(travel) < 1e-9f) {
      if (std::abs(from[axis]) > half[axis]) return {};
      continue;
    }
    const float facing = travel > 0 ? -1 : 1;
    const float near = (facing * half[axis] - from[axis]) / travel;
    exit = std::min(exit, (-facing * half[axis] - from[axis]) / travel);
    if (near <= entry.fraction) continue;
    entry = {near, {0, 0, 0}};
    entry.normal[axis] = facing;
  }
  return entry.fraction >= 0 && entry.fraction <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<ShapeHit> cast_at_children(const btCompoundShape& compound, const btVector3& from, const btVector3& to) {
  std::optional<ShapeHit> nearest;
  auto try_child = [&](const btCollisionShape& child, const btTransform& pose) {
    const auto hit = cast_ray(child, pose, from, to);
    if (hit && (!nearest || hit->fraction < nearest->fraction)) nearest = hit;
  };
  const btVector3 ends[] = {from, to};
  for_each_child_within(compound, *compound.getDynamicAabbTree()->m_root, btDbvtVolume::FromPoints(ends, 2), try_child);
  return nearest;
}

std::optional<ShapeHit> cast_at_any(const btCollisionShape& shape, const btVector3& from, const btVector3& to) {
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  btCollisionObject object;
  const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
  btCollisionWorld::rayTestSingle(btTransform{unturned, from}, btTransform{unturned, to}, &object, &shape,
                                  btTransform::getIdentity(), result);
  if (!result.hasHit()) return {};
  return ShapeHit{result.m_closestHitFraction, result.m_hitNormalWorld.normalized()};
}

const btBoxShape* as_box(const btCollisionShape& shape) {
  return shape.getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(&shape) : nullptr;
}

}  // namespace

struct ShapeMaker::Triangles {
  explicit Triangles(const Mesh& mesh) {
    const auto corner = [&](size_t index) { return to_bullet(mesh.vertices[mesh.indices[index]].position); };
    for (size_t i = 0; i < mesh.indices.size(); i += 3) corners.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    tree.emplace(&corners, true);
  }

  btTriangleMesh corners;
  std::optional<btBvhTriangleMeshShape> tree;
};

ShapePtr ShapeMaker::make(const Collider& collider, Vec3 scale) {
  const Vec3 stretch = glm::abs(scale);
  if (std::min({stretch.x, stretch.y, stretch.z}) < smallest_scale) return nullptr;
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    return ShapePtr(new btBoxShape(to_bullet(box->size * stretch / 2.f)));
  }
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    return ShapePtr(new btSphereShape(sphere->radius * std::max({stretch.x, stretch.y, stretch.z})));
  }
  if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const float radius = capsule->radius * std::max(stretch.x, stretch.z);
    return ShapePtr(new btCapsuleShape(radius, std::max(0.f, capsule->height * stretch.y - 2 * radius)));
  }
  if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    if (mesh->mesh->indices.empty()) return nullptr;
    return mesh->convex ? make_hull(mesh->mesh, scale) : make_triangles(mesh->mesh, scale);
  }
  return make_box_set(dynamic_cast<const BoxSetCollider&>(collider), scale);
}

ShapeMaker::Derived& ShapeMaker::derived_from(const MeshPtr& mesh) {
  for (auto entry = meshes_.begin(); entry != meshes_.end();) {
    entry = entry->first.expired() ? meshes_.erase(entry) : std::next(entry);
  }
  return meshes_[mesh];
}

ShapePtr ShapeMaker::make_hull(const MeshPtr& mesh, Vec3 scale) {
  std::vector<Vec3>& corners = derived_from(mesh).hull;
  if (corners.empty()) {
    btConvexHullComputer computer;
    computer.compute(&mesh->vertices[0].position.x, sizeof(Vertex), int(mesh->vertices.size()), 0, 0);
    for (int i = 0; i < computer.vertices.size(); ++i) corners.push_back(from_bullet(computer.vertices[i]));
  }
  const std::shared_ptr<btConvexHullShape> hull(new btConvexHullShape);
  hull->setMargin(hull_margin);
  for (const Vec3 corner : corners) hull->addPoint(to_bullet(corner * scale), false);
  hull->recalcLocalAabb();
  return hull;
}

ShapePtr ShapeMaker::make_triangles(const MeshPtr& mesh, Vec3 scale) {
  std::shared_ptr<Triangles>& triangles = derived_from(mesh).triangles;
  if (!triangles) triangles = std::make_shared<Triangles>(*mesh);
  return {new btScaledBvhTriangleMeshShape(&*triangles->tree, to_bullet(scale)),
          [kept = triangles](btCollisionShape* shape) { delete shape; }};
}

std::optional<ShapeHit> cast_ray(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                 const btVector3& to) {
  const btVector3 start = pose.invXform(from), end = pose.invXform(to);
  auto hit = as_box(shape)        ? cast_at_box(as_box(shape)->getHalfExtentsWithMargin(), start, end)
             : shape.isCompound() ? cast_at_children(static_cast<const btCompoundShape&>(shape), start, end)
                                  : cast_at_any(shape, start, end);
  if (hit) hit->normal = pose.getBasis() * hit->normal;
  return hit;
}

bool may_reach(const btCollisionShape& shape, const btTransform& pose, const Bounds& bounds) {
  if (!shape.isCompound()) return true;
  btVector3 min, max;
  btTransformAabb(to_bullet(bounds.min), to_bullet(bounds.max), 0, pose.inverse(), min, max);
  bool any = false;
  auto note = [&](const btCollisionShape&, const btTransform&) { any = true; };
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  for_each_child_within(compound, *compound.getDynamicAabbTree()->m_root, btDbvtVolume::FromMM(min, max), note);
  return any;
}

bool is_box_around(const btCollisionShape& shape, const btTransform& pose, const btVector3& point) {
  return as_box(shape) && as_box(shape)->isInside(pose.invXform(point), 0);
}

}  // namespace engine::physics
