/*
 * Runs a creature at its target until it touches the player's car, then holds the car, plays the
 * attack and loses the level after a delay.
 */
#include "game/opponents/creature.h"

#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {

void attack::on_start() {
  speed = run_speed;
  check = false;
}

void attack::on_physics_step() {
  if (check) return;
  object().set_position(object().position() + object().forward() * speed * game_clock().physics_delta());
  // Turning after the move means that each step follows the aim taken in the step before.
  object().look_at(Target->position());
}

void attack::on_collision_enter(const Collision& collision) {
  // Caught once is enough: another bite would only lose the level again.
  if (check || collision.other.tag() != "myCar") return;
  hold_body(collision.other);
  check = true;
  object().get<Animation>().play("Attack");
  speed = 0;
  call_after(kills_after, &attack::wait);
}

void attack::wait() {
  GameManager& record = state();
  // Tested after the delay, because the level may have been won or lost since the bite.
  if (record.gamewin || record.pause || record.time || record.popcheck != 0) return;
  record.popcheck = 1;
  record.falling = true;
  record.gameover = true;
  hud::allow_pause(false);
  lose_level();
}

}  // namespace game
