/*
 * Sets scenery in motion: the on_start methods place objects or begin tweens that run by
 * themselves, some only at certain levels. The bin's lids are chained, the first tween's
 * completion event starting the second.
 */
#include "game/scenery/movers.h"

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/game_manager.h"

namespace game {

void wobble(Object& object, float x_rate, float z_rate) {
  const double now = game_clock().now();
  // The angle comes from the clock and not from added steps, so it cannot drift. Y is written as 0
  // every time.
  object.set_local_euler({float(std::sin(x_rate * now)), 0, float(std::sin(z_rate * now))});
}

void walk::on_start() {
  const int level = current_level();
  if (level == 10) lady->set_active(true);
  if (level == 1 || level == 6 || level == 10) tween::move_to(object(), {.z = 610, .speed = 1});
}

void updown::on_start() {
  if (current_level() == 2 || current_level() == 11) tween::move_to(object(), {.y = 0.00034f, .speed = 0.003f});
}

void dogdown::on_start() {
  const auto place = [](Object& animal, Vec3 position) {
    animal.set_local_position(position);
    animal.set_local_euler({-1.5f, 180, 0});
  };
  if (state().count == 2) {
    place(*dog, {2.63f, 2, -10});
    place(*dog1, {2.63f, 1.62f, -3.67f});
  }
  tween::move_to(object(), {.y = 0.07f, .z = -23, .speed = 1.5f});
}

void animation_drop_garbage::on_start() {
  find("dhakan1")->set_local_euler({-90, 0, 0});
  find("dhakan2")->set_local_euler({90, 0, 0});
  init_drop();
}

void animation_drop_garbage::init_drop() {
  // The event name must match the one the constructor listens for, or the second lid never gets
  // its turn.
  tween::rotate_to(*find("dhakan1"), {.x = -103, .time = 5, .delay = 0.1f, .on_complete = {object(), "drop2"}});
}

void animation_drop_garbage::drop2() { tween::rotate_to(*find("dhakan2"), {.x = -161, .time = 6, .delay = 0.1f}); }

}  // namespace game
