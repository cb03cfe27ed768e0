/*
 * Turns objects either with a tween launched once at the start, which then runs by itself, or with
 * a step added in each update. Endless spins share one helper that counts their angles from the
 * current pose; the billboard instead copies the camera's rotation late in the frame.
 */
#include "game/scenery/spinners.h"

#include "engine/render/camera.h"
#include "engine/time/clock.h"

namespace game {

void spin(Object& object, Tween turns) {
  const bool in_world = turns.space == Space::world && object.parent();
  const Vec3 from = in_world ? to_euler(object.rotation()) : object.unwrapped_euler();
  // From an angle of 30, a turn of 1080 gives a target of 1110. Axes without a value stay unset.
  if (turns.x) *turns.x += from.x;
  if (turns.y) *turns.y += from.y;
  if (turns.z) *turns.z += from.z;
  turns.loop = Loop::loop;
  tween::rotate_to(object, turns);
}

void Turner::on_update() {
  constexpr float degrees_per_second = 180;
  object().rotate(axis_ * degrees_per_second * game_clock().delta());
}

void rotate::on_update() {
  constexpr float degrees_per_frame = 2;
  object().set_local_euler(object().local_euler() + z_axis * degrees_per_frame);
}

void Rotation::on_start() {
  object().rotate({0, 0, 5});
  // 15000 degrees at 20 a second take about 750 seconds; no loop is set, so the turn ends there.
  tween::rotate_to(object(), {.z = -15000, .speed = 20, .space = Space::world});
}

void updown1::on_start() { tween::rotate_to(object(), {.x = 80, .speed = 30, .delay = 5, .loop = Loop::ping_pong}); }

void moveTOO::on_start() {
  // Any axis other than "x" or "y" counts as z, and anything other than "speed" counts as a time.
  Tween turn{.delay = delay};
  (axis == "x" ? turn.x : axis == "y" ? turn.y : turn.z) = value;
  (timeOrSpeed == "speed" ? turn.speed : turn.time) = ThatValueTime;
  tween::rotate_to(object(), turn);
}

void BillBoard::on_late_update() {
  // A scene without a camera yet, such as one that is still being laid out, leaves it as it stands.
  if (const Ref<Camera> camera = Camera::main()) object().set_rotation(camera->object().rotation());
}

}  // namespace game
