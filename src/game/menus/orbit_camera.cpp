/*
 * Turns sideways finger travel into yaw: press and drag only record the finger's x in pixels, and
 * on_update applies the change since its last run to the pivot built in on_start, so several drags
 * within one frame become a single turn.
 */
#include "game/menus/orbit_camera.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace game {

void MoveCam::on_start() {
  Object& view = object();
  const ObjectRef above = view.parent();
  Object& pivot = above ? above->add_child("camParent") : spawn("camParent");
  pivot.set_position(target->position());
  view.set_parent(pivot, Space::world);
  camParent = pivot;
}

void MoveCam::press(Vec2 position) { held_x_ = last_x_ = position.x * input().screen().pixels_per_unit(); }

void MoveCam::drag(Vec2 position) {
  if (held_x_) held_x_ = position.x * input().screen().pixels_per_unit();
}

void MoveCam::on_update() {
  if (!held_x_) return;
  // With the default settings, 40 pixels to the right give -(40 * 0.25) = -10 degrees.
  const float turn = turn_for(*held_x_ - last_x_, tumbleSensitivity, naturalMotion);
  last_x_ = *held_x_;
  if (turn == 0) return;
  const Vec3 angles = camParent->local_euler();
  camParent->set_local_euler({angles.x, angles.y + turn, angles.z});
}

}  // namespace game
