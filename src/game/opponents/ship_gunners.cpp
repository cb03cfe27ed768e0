/*
 * Guns lob shells at the boat, a shell reports its strike to the hull it meets, and the hull
 * drains its bar and hands the loss to the battle. The shared game state links them: once the
 * level is won or lost, guns stop firing and hits no longer count.
 */
#include "game/opponents/ship_gunners.h"

#include "controllers/paths/path_follower.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/sprite.h"
#include "game/core/game_manager.h"
#include "game/opponents/ship_battles.h"
#include "game/vehicles/cannon.h"

namespace game {

void ShipGun::on_update() {
  // The wait runs on below zero while the boat is out of range, so the gun fires as soon as an aim
  // falls within it.
  reload_left_ -= game_clock().delta();
  if (reload_left_ > 0) return;
  const GameManager& record = state();
  if (record.gamewin || record.gameover || record.time) return;
  // A wrecked ship's driver is off, and its guns are silent.
  if (!object().get<controllers::PathFollower>().enabled()) return;
  const Vec3 aim =
      ballistics::aim_point(*target) + Vec3{chance().between(-1, 1), 0, chance().between(-1, 1)} * settings.spread;
  if (glm::distance(aim, muzzle->position()) > settings.range) return;
  reload_left_ = settings.interval;
  // The flight time is fixed, so a farther aim gives a faster shell, not a later one.
  const Vec3 velocity = ballistics::velocity_to_reach(muzzle->position(), aim, settings.flight_seconds);
  Object& fired = scene().instantiate(shell, muzzle->position());
  fired.get<Rigidbody>().set_velocity(velocity);
  if (!flash.empty()) scene().instantiate(flash, muzzle->position(), muzzle->rotation());
}

void EnemyShell::on_update() {
  if (!spent_ && object().position().y < sea_level) splash();
}

void EnemyShell::splash() {
  spent_ = true;
  scene().instantiate(Splash, object().position());
  object().destroy();
}

void EnemyShell::on_collision_enter(const Collision& hit) {
  // Further contacts of a shell that has already struck must not take health twice.
  if (spent_) return;
  if (hit.other.tag() == shipping_tag) return splash();
  auto* hull = hit.other.try_get<PlayerHull>();
  if (!hull) return;
  spent_ = true;
  scene().instantiate(Explosion, object().position());
  object().destroy();
  hull->take_hit();
}

void PlayerHull::take_hit() {
  if (state().gamewin || state().gameover) return;
  Image& health = bar->get<Image>();
  // At 0.2 a hit, the fifth hit empties a whole bar.
  health.set_fill_amount(health.fill_amount() - hit_damage);
  // Sums of tenths fall a hair short of 0.
  if (health.fill_amount() > empty_below) return;
  lost_ = true;
  battle->get<shiphealth>().gameover();
}

void PlayerHull::on_update() {
  // Continue clears the loss: the boat is whole again.
  if (lost_ && !state().gameover) {
    // Cleared with the refill, so the bar is restored once for each loss.
    lost_ = false;
    bar->get<Image>().set_fill_amount(1);
  }
}

}  // namespace game
