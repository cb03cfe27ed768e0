/*
 * Answers ray casts and overlap tests between shapes, with its own arithmetic for boxes and
 * spheres and Bullet for the rest. Sets of boxes are opened through the compound's bounding tree,
 * and each child near enough goes back through the same public function. Every step works in the
 * space of one shape, so poses are turned into relative ones on the way in and normals are turned
 * back on the way out.
 */
#include "engine/physics/shape_queries.h"

#include "engine/physics/triangle_grid.h"

namespace engine::physics {
namespace {

const btBoxShape* as_box(const btCollisionShape& shape) {
  return shape.getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(&shape) : nullptr;
}

/// Visits the children whose bounds meet a box given in the compound's own space.
template <class Visit>
void for_each_child_within(const btCompoundShape& compound, const btDbvtNode& node, const btDbvtVolume& volume,
                           Visit& visit) {
  // A branch whose bounds miss the volume is skipped with everything below it.
  if (!Intersect(node.volume, volume)) return;
  if (node.isleaf()) return visit(*compound.getChildShape(node.dataAsInt), compound.getChildTransform(node.dataAsInt));
  for (const btDbvtNode* branch : node.childs) for_each_child_within(compound, *branch, volume, visit);
}

template <class Visit>
void for_each_child_within(const btCollisionShape& shape, const btDbvtVolume& volume, Visit visit) {
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  // The root is dereferenced, so the compound must have at least one child; make_box_set() gives
  // no shape for an empty set.
  for_each_child_within(compound, *compound.getDynamicAabbTree()->m_root, volume, visit);
}

// Follows the segment through the three pairs of faces: it is inside from the last entry to the
// first exit. With half extent 1, going from x = -3 to x = 1 enters at (-1 + 3) / 4 = 0.5, with
// the normal along -x.
std::optional<ShapeHit> cast_at_box(const btVector3& half, const btVector3& from, const btVector3& to) {
  ShapeHit entry{-1, {0, 0, 0}};
  float exit = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float travel = to[axis] - from[axis];
    // A segment that runs along a pair of faces never crosses them: it is either between them
    // throughout or misses the box. This also avoids dividing by almost nothing.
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
  // A start inside the box leaves the entry below zero, which counts as no hit. The exit begins at
  // 1, so a box beyond the segment's end is missed too.
  return entry.fraction >= 0 && entry.fraction <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<ShapeHit> cast_at_children(const btCollisionShape& compound, const btVector3& from, const btVector3& to) {
  std::optional<ShapeHit> nearest;
  auto try_child = [&](const btCollisionShape& child, const btTransform& pose) {
    const auto hit = cast_ray(child, pose, from, to);
    // Fractions are of the same segment for every child, so they compare directly. A box that the
    // ray starts in gives no hit and does not hide the others.
    if (hit && (!nearest || hit->fraction < nearest->fraction)) nearest = hit;
  };
  const btVector3 ends[] = {from, to};
  for_each_child_within(compound, btDbvtVolume::FromPoints(ends, 2), try_child);
  return nearest;
}

std::optional<ShapeHit> cast_at_any(const btCollisionShape& shape, const btVector3& from, const btVector3& to) {
  if (shape.getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE) {
    const auto& scaled = static_cast<const btScaledBvhTriangleMeshShape&>(shape);
    if (const auto* grid = static_cast<const TriangleGrid*>(scaled.getChildShape()->getUserPointer())) {
      const btVector3& scale = scaled.getLocalScaling();
      // The grid holds unscaled corners, so the ends are divided by the scale, which leaves the
      // fraction as it is. An empty outer result means that the grid cannot answer and Bullet
      // must; an empty inner one is a definite miss.
      if (const auto found = grid->cast(from / scale, to / scale)) {
        if (!*found) return {};
        return ShapeHit{(*found)->fraction, (*found)->normal.normalized()};
      }
    }
  }
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  btCollisionObject object;
  const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
  // The object stands at the identity, so the world normal that Bullet reports is already in the
  // shape's space.
  btCollisionWorld::rayTestSingle(btTransform{unturned, from}, btTransform{unturned, to}, &object, &shape,
                                  btTransform::getIdentity(), result);
  if (!result.hasHit()) return {};
  return ShapeHit{result.m_closestHitFraction, result.m_hitNormalWorld.normalized()};
}

/// Looks for an axis that separates them, among their own axes and the cross products of those.
bool boxes_intersect(const btVector3& half_a, const btVector3& half_b, const btTransform& b_in_a) {
  // The rows of the transpose are the second box's axes in the first one's space, and multiplying
  // by it takes a direction into the second box's space.
  const btMatrix3x3 axes_b = b_in_a.getBasis().transpose();
  const auto separates = [&](const btVector3& axis) {
    const float reach = half_a.dot(axis.absolute()) + half_b.dot((axes_b * axis).absolute());
    // The cross product of nearly parallel axes is close to zero, and both sides are then mere
    // rounding. The slack keeps that from passing for a gap.
    return std::abs(b_in_a.getOrigin().dot(axis)) > reach + 1e-5f;
  };
  for (int i = 0; i < 3; ++i) {
    const btVector3& axis_a = btMatrix3x3::getIdentity()[i];
    if (separates(axis_a) || separates(axes_b[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(axis_a.cross(axes_b[j]))) return false;
    }
  }
  return true;
}

// The point is in the box's space, and the result is 0 inside it. Half extents of 1 and the point
// (4, 5, 0) leave (3, 4, 0), a distance of 5.
float distance_to_box(const btVector3& half, const btVector3& point) {
  btVector3 beyond = point.absolute() - half;
  beyond.setMax({0, 0, 0});
  return beyond.length();
}

/// The kinds of shape in the order in which intersect() wants them.
enum class Kind { set, box, sphere, other };

Kind kind_of(const btCollisionShape& shape) {
  if (shape.isCompound()) return Kind::set;
  return as_box(shape) ? Kind::box : shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE ? Kind::sphere : Kind::other;
}

float radius_of(const btCollisionShape& sphere) { return static_cast<const btSphereShape&>(sphere).getRadius(); }

}  // namespace

std::optional<ShapeHit> cast_ray(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                 const btVector3& to) {
  const btVector3 start = pose.invXform(from), end = pose.invXform(to);
  auto hit = as_box(shape)        ? cast_at_box(as_box(shape)->getHalfExtentsWithMargin(), start, end)
             : shape.isCompound() ? cast_at_children(shape, start, end)
                                  : cast_at_any(shape, start, end);
  if (hit) hit->normal = pose.getBasis() * hit->normal;
  return hit;
}

bool may_reach(const btCollisionShape& shape, const btTransform& pose, const Bounds& bounds) {
  if (!shape.isCompound()) return true;
  btVector3 min, max;
  // The box around turned bounds is larger than they are, so the answer may be true for a child
  // just outside, never false for one inside.
  btTransformAabb(to_bullet(bounds.min), to_bullet(bounds.max), 0, pose.inverse(), min, max);
  bool any = false;
  for_each_child_within(shape, btDbvtVolume::FromMM(min, max),
                        [&](const btCollisionShape&, const btTransform&) { any = true; });
  return any;
}

bool intersect(const btCollisionShape& a, const btCollisionShape& b, const btTransform& b_in_a,
               Simulation& simulation) {
  const Kind first = kind_of(a), second = kind_of(b);
  // Each pair is handled in one order only. The comparison is strict, so two of the same kind do
  // not swap for ever.
  if (second < first) return intersect(b, a, b_in_a.inverse(), simulation);
  if (first == Kind::set) {
    btVector3 min, max;
    b.getAabb(b_in_a, min, max);
    bool any = false;
    for_each_child_within(a, btDbvtVolume::FromMM(min, max),
                          [&](const btCollisionShape& child, const btTransform& pose) {
                            // The other shape is placed in the child's space. If it is a set as
                            // well, the nested call swaps the two and opens that one in turn.
                            // After the first meeting the remaining children are not tested.
                            any = any || intersect(child, b, pose.inverseTimes(b_in_a), simulation);
                          });
    return any;
  }
  const btVector3& centre = b_in_a.getOrigin();
  if (first == Kind::box) {
    const btVector3 half = as_box(a)->getHalfExtentsWithMargin();
    if (second == Kind::box) return boxes_intersect(half, as_box(b)->getHalfExtentsWithMargin(), b_in_a);
    if (second == Kind::sphere) return distance_to_box(half, centre) <= radius_of(b);
    // A capsule's origin lies within it, so finding that point in the box settles the matter.
    // Other shapes, such as hulls, need not contain their origin.
    if (b.getShapeType() == CAPSULE_SHAPE_PROXYTYPE && distance_to_box(half, centre) == 0) return true;
  }
  // Only two spheres get here, since sets and boxes have returned and any later kind was swapped.
  // Radii 1 and 0.5 still touch at distance 1.5.
  if (second == Kind::sphere) return centre.length() <= radius_of(a) + radius_of(b);
  return simulation.intersect(a, b, b_in_a);
}

}  // namespace engine::physics
