/*
 * Turns colliders into Bullet shapes at a given world scale. What is costly to derive from a mesh,
 * its hull corners or its triangle tree, is kept unscaled for each mesh, so that colliders of
 * different scales share it. Each returned pointer owns everything that its shape refers to.
 */
#include "engine/physics/shape.h"

#include <LinearMath/btConvexHullComputer.h>

#include <deque>
#include <optional>

#include "engine/physics/triangle_grid.h"

namespace engine::physics {
namespace {

constexpr float smallest_scale = 1e-4f;
constexpr float hull_margin = 0.01f;

// The compound keeps plain pointers to the boxes. A deque does not move its elements when it grows
// at the end, as a vector would.
struct BoxSet {
  std::deque<btBoxShape> boxes;
  btCompoundShape compound;
};

ShapePtr make_box_set(const BoxSetCollider& collider, Vec3 scale) {
  if (collider.boxes.empty()) return nullptr;
  const auto set = std::make_shared<BoxSet>();
  for (const BoxSetCollider::Box& box : collider.boxes) {
    // The centre takes the signed scale and the size its magnitude: at scale -2, a box of size 1
    // centred at 1 gets centre -2 and half extent 1.
    set->compound.addChildShape(to_bullet(box.centre * scale, box.rotation),
                                &set->boxes.emplace_back(to_bullet(box.size * glm::abs(scale) / 2.f)));
  }
  // The pointer shows the compound but owns the whole set, boxes included.
  return {set, &set->compound};
}

}  // namespace

struct ShapeMaker::Triangles {
  explicit Triangles(const Mesh& mesh) : grid(corners_of(mesh)) {
    const auto corner = [&](size_t index) { return to_bullet(mesh.vertices[mesh.indices[index]].position); };
    // Reads three indices at a time, so their number must be a multiple of three.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) corners.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    tree.emplace(&corners, true);
    // Rays find the grid through the tree.
    if (grid.is_useful()) tree->setUserPointer(&grid);
  }

  static std::vector<btVector3> corners_of(const Mesh& mesh) {
    std::vector<btVector3> corners;
    for (const uint32_t index : mesh.indices) corners.push_back(to_bullet(mesh.vertices[index].position));
    return corners;
  }

  TriangleGrid grid;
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
    // A sphere stays round under uneven scale and takes the largest: radius 0.5 at scale (1, 2, 1)
    // becomes 1.
    return ShapePtr(new btSphereShape(sphere->radius * std::max({stretch.x, stretch.y, stretch.z})));
  }
  if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const float radius = capsule->radius * std::max(stretch.x, stretch.z);
    // Bullet's height leaves out the two caps: height 2 with radius 0.5 gives 1. A capsule shorter
    // than its caps becomes a sphere.
    return ShapePtr(new btCapsuleShape(radius, std::max(0.f, capsule->height * stretch.y - 2 * radius)));
  }
  if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    if (mesh->mesh->indices.empty()) return nullptr;
    return mesh->convex ? make_hull(mesh->mesh, scale) : make_triangles(mesh->mesh, scale);
  }
  return make_box_set(dynamic_cast<const BoxSetCollider&>(collider), scale);
}

ShapeMaker::Derived& ShapeMaker::derived_from(const MeshPtr& mesh) {
  // Entries of meshes that are gone are cleared on each lookup, as the weak keys alone would not
  // remove them.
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
  // False puts off working out the bounds until all the points are in.
  for (const Vec3 corner : corners) hull->addPoint(to_bullet(corner * scale), false);
  hull->recalcLocalAabb();
  return hull;
}

ShapePtr ShapeMaker::make_triangles(const MeshPtr& mesh, Vec3 scale) {
  std::shared_ptr<Triangles>& triangles = derived_from(mesh).triangles;
  if (!triangles) triangles = std::make_shared<Triangles>(*mesh);
  // The scaled shape only points to the tree. The deleter's copy keeps the tree alive even after
  // the mesh's entry is erased.
  return {new btScaledBvhTriangleMeshShape(&*triangles->tree, to_bullet(scale)),
          [kept = triangles](btCollisionShape* shape) { delete shape; }};
}

}  // namespace engine::physics
