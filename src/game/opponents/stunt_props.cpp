/*
 * Answers contacts on the stunt trail: a reset post raises a flag that the next update turns into
 * a move, a ramp sets a spin, and a mine gives way to its blast.
 */
#include "game/opponents/stunt_props.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "game/scenery/effects.h"

namespace game {

void resetpos::on_collision_enter(const Collision& collision) {
  if (collision.other.tag() == "drmp" && !check) check = true;
}

void resetpos::on_update() {
  if (!check) return;
  cars->set_local_position(place);
  cars->set_local_euler(turned);
  check = false;
}

void newhadel::on_collision_enter(const Collision& collision) {
  // This replaces whatever turning the body had instead of adding to it.
  if (collision.other.tag() == "jump") object().get<Rigidbody>().set_angular_velocity({0, spin, 0});
}

void MineBomb::on_start() { start_routine(blink(_light)); }

void MineBomb::on_trigger_enter(Collider& other) {
  if (other.tag() != "myCar") return;
  Explosion->set_active(true);
  ui->set_active(false);
  object().destroy();
}

}  // namespace game
