/*
 * Keeps a transform's local values and derives the rest on demand. Setters store a local value and
 * mark this transform and its dependents stale through invalidate(); the next read of a world
 * value runs compute_world(), which pulls the parent's world values in turn. The world setters
 * convert into the parent's space and then go through the local setters.
 */
#include "engine/scene/transform.h"

namespace engine {
namespace {

Vec3 wrapped(Vec3 degrees) { return {wrap_degrees(degrees.x), wrap_degrees(degrees.y), wrap_degrees(degrees.z)}; }

}  // namespace

Quat Transform::local_rotation() const {
  if (rotation_stale_) local_rotation_ = from_euler(local_euler_);
  rotation_stale_ = false;
  return local_rotation_;
}

Vec3 Transform::unwrapped_euler() const {
  if (euler_stale_) local_euler_ = to_euler(local_rotation_);
  euler_stale_ = false;
  return local_euler_;
}

Vec3 Transform::local_euler() const { return wrapped(unwrapped_euler()); }

Vec3 Transform::euler() const { return parent_transform_ ? wrapped(to_euler(rotation())) : local_euler(); }

void Transform::set_local_position(Vec3 position) {
  // An equal value leaves the revision alone, so nothing that watches it has to update.
  if (position == local_position_) return;
  local_position_ = position;
  invalidate();
}

void Transform::set_local_rotation(Quat rotation) {
  local_rotation_ = rotation;
  rotation_stale_ = false;
  euler_stale_ = true;
  invalidate();
}

void Transform::set_local_euler(Vec3 degrees) {
  local_euler_ = degrees;
  rotation_stale_ = true;
  euler_stale_ = false;
  invalidate();
}

void Transform::set_local_scale(Vec3 scale) {
  if (scale == local_scale_) return;
  local_scale_ = scale;
  invalidate();
}

void Transform::set_position(Vec3 position) {
  set_local_position(parent_transform_ ? parent_transform_->to_local(position) : position);
}

void Transform::set_rotation(Quat rotation) {
  // The conjugate undoes the parent's rotation only while that has unit length.
  set_local_rotation(parent_transform_ ? glm::conjugate(parent_transform_->rotation()) * rotation : rotation);
}

void Transform::look_at(Vec3 target) {
  const Vec3 offset = target - position();
  if (glm::dot(offset, offset) > 1e-10f) set_rotation(look_rotation(offset));
}

// Undoes compute_world() from the root down, and at each level the offset, then the rotation, then
// the scale. With position 10 and scale 2 on an unturned axis, 14 becomes 2.
Vec3 Transform::to_local(Vec3 world_point) const {
  const Vec3 in_parent = parent_transform_ ? parent_transform_->to_local(world_point) : world_point;
  Vec3 point = glm::conjugate(local_rotation()) * (in_parent - local_position_);
  for (int axis = 0; axis < 3; ++axis) point[axis] = local_scale_[axis] == 0 ? 0 : point[axis] / local_scale_[axis];
  return point;
}

// The local values are kept, so a new parent moves the object in the world.
void Transform::set_parent_transform(Transform* parent) {
  if (parent_transform_) std::erase(parent_transform_->dependents_, this);
  parent_transform_ = parent;
  if (parent) parent->dependents_.push_back(this);
  invalidate();
}

void Transform::compute_world() const {
  const glm::mat3 axes = glm::mat3_cast(local_rotation());
  world_.matrix = {Vec4{axes[0] * local_scale_.x, 0}, Vec4{axes[1] * local_scale_.y, 0},
                   Vec4{axes[2] * local_scale_.z, 0}, Vec4{local_position_, 1}};
  // The field can be read directly because local_rotation() above has just refreshed it.
  world_.rotation = local_rotation_;
  world_.scale = local_scale_;
  if (parent_transform_) {
    // This call also refreshes the parent, so a fresh transform has only fresh ancestors. The
    // early return in invalidate() relies on that.
    const World& parent = parent_transform_->world();
    world_.matrix = parent.matrix * world_.matrix;
    world_.rotation = parent.rotation * world_.rotation;
    world_.scale *= parent.scale;
  }
  world_stale_ = false;
}

void Transform::invalidate() {
  // Everything below a stale transform is stale already.
  if (world_stale_) return;
  world_stale_ = true;
  // Several changes between two reads count as one.
  ++world_.revision;
  for (Transform* dependent : dependents_) dependent->invalidate();
}

}  // namespace engine
