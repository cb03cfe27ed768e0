#include "game/opponents/ship_battles.h"

#include "controllers/paths/path_follower.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"
#include "game/vehicles/ship_controls.h"

namespace game {
namespace {

controlshide& ship_phases() { return find("GamePlay")->get<controlshide>(); }
shiphealth& ship_named(std::string_view name) { return find(name)->get<shiphealth>(); }
shiphealth& first_ship() { return ship_named("passangership1"); }
shiphealth& second_ship() { return ship_named("passangership2"); }

bool is_battle_level() { return current_level() == 7 || current_level() == 10; }

}  // namespace

void LevelComplete::on_start() { object().destroy(lifetime); }

void LevelComplete::on_update() {
  if (!spent_ && object().position().y < sea_level) splash();
}

void LevelComplete::on_collision_enter(const Collision& hit) {
  if (spent_) return;
  const std::string& tag = hit.other.tag();
  if (tag == "Projectile") return hit_target(hit);
  if (tag == "Projectile1") return hit_second_ship(hit);
  if (tag == "water" || tag == shipping_tag) return splash();
  if (tag == "road") {
    spent_ = true;
    object().destroy();
  }
}

void LevelComplete::on_trigger_enter(Collider& other) {
  if (!spent_ && other.tag() == "water") splash();
}

void LevelComplete::hit_target(const Collision& hit) {
  debug_log("{}", hit.other.name());
  spent_ = true;
  object().destroy();
  if (current_level() == 2) {
    debug_log("ok");
    wreck(hit, row_for_level(pushes)->target);
    state().gamewin = true;
    state().timer += target_bonus;
    is_at_the_cannon() ? ship_phases().toopcontrol() : ship_phases().shipcontrols();
    ship_phases().fire();
    return;
  }
  if (is_battle_level()) hit_first_ship(hit);
}

void LevelComplete::hit_first_ship(const Collision& hit) {
  // A shell that lands after the player has gone back to the helm does no harm, and leaves the boat and its
  // controls alone.
  if (!is_at_the_cannon()) return;
  shiphealth& ship = first_ship();
  ship.damagehealth();
  ship.ok();
  if (!ship.wrecked()) return;
  debug_log("jfoj1");
  ++state().enemy;
  wreck(hit, row_for_level(pushes)->first_ship);
  ship.ist();
}

void LevelComplete::hit_second_ship(const Collision& hit) {
  spent_ = true;
  object().destroy();
  if (!is_battle_level()) return;
  state().timer += second_ship_bonus;
  if (!is_at_the_cannon()) return;
  shiphealth& ship = second_ship();
  ship.damagehealth();
  first_ship().ok1();
  if (!ship.wrecked()) return;
  debug_log("jfoj");
  debug_log("{}", ++state().enemy);
  wreck(hit, row_for_level(pushes)->second_ship);
  ship.second();
}

void LevelComplete::wreck(const Collision& hit, float push) {
  hit.collider.set_enabled(false);
  const Vec3 point = hit.points.empty() ? hit.other.position() : hit.points.front().position;
  scene().instantiate(Explosion, point);
  if (auto* driver = hit.other.try_get<controllers::PathFollower>()) driver->set_enabled(false);
  // A target that sailed on its path was held by it; from here on it is thrown, and falls.
  auto& body = hit.other.get<Rigidbody>();
  body.set_kinematic(false);
  body.add_impulse_at(Vec3{0, push, 0} * Rigidbody::force_seconds, point);
}

void LevelComplete::splash() {
  spent_ = true;
  scene().instantiate(Splash, object().position());
  object().destroy();
}

float shiphealth::health() const { return bar->get<Image>().fill_amount(); }

void shiphealth::damagehealth() {
  if (health() > 0) bar->get<Image>().set_fill_amount(health() - hit_damage);
}

void shiphealth::ok() { fires[0]->set_active(true); }

void shiphealth::ok1() { fires[1]->set_active(true); }

void shiphealth::ist() { call_after(sinking_delay, &shiphealth::wait); }

void shiphealth::second() { call_after(sinking_delay, &shiphealth::wait1); }

void shiphealth::wait() {
  if (is_battle_level()) {
    one->set_active(false);
    fires[0]->set_active(true);
    arr[0]->set_active(false);
  }
  win_if_all_are_down();
}

void shiphealth::wait1() {
  if (is_battle_level()) {
    two->set_active(false);
    arr[1]->set_active(false);
  }
  win_if_all_are_down();
}

void shiphealth::win_if_all_are_down() {
  // Kills of any kind in the level count, so it is at least two rather than exactly two.
  if (state().enemy < kills_to_win || state().gamewin) return;
  enemybar->set_active(false);
  state().gamewin = true;
  state().timer += win_bonus;
  ship_phases().shipcontrols();
  ship_phases().wait();
}

void shiphealth::gameover() {
  GameManager& record = state();
  if (record.gamewin || record.pause || record.time) return;
  debug_log("bjdcndc");
  record.popcheck = 1;
  record.gameover = true;
  GameController& level = level_controller();
  // Put away so that Continue brings them back.
  level.put_away(Slots{playerbar}, {}, {0});
  hud::show(false);
  // The view is told by the cannon's keys, which show only at the cannon; `i` is the steering mode at the helm.
  if (toop->active_self()) {
    level.put_away(Slots{toop}, {}, {0});
  } else {
    level.put_away(controls, boat_controls, {});
  }
  level.ShowGameOverDialog();
}

}  // namespace game
