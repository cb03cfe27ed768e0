/*
 * Drains the chase's health at each knock and loses the level once it is used up. The trigger
 * reads the speed afresh, shrinks the bar, and records the loss before the dialog opens, provided
 * that no other outcome, pause or `time` flag stands in the way.
 */
#include "game/opponents/chasing_car.h"

#include "controllers/car/computer_driver.h"
#include "engine/physics/collider.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {

float PlayerHealth::drain_at(int level, float kmh) {
  const Drains& drains = level < later_from ? early : later;
  // Exactly 30 counts as slow: level 7 at 30 drains 0.1, level 8 at 31 drains 0.125.
  return kmh > fast_kmh ? drains.fast : drains.slow;
}

void PlayerHealth::on_update() {
  carspeed = aicar->get<controllers::Car>().speed();
  // A chaser that has come to rest stays there until something moves it.
  aicar->get<controllers::ComputerDriver>().set_enabled(carspeed > 0);
}

void PlayerHealth::on_trigger_enter(Collider& other) {
  GameManager& record = state();
  if (other.tag() == "myCar") {
    carspeed = aicar->get<controllers::Car>().speed();
    record.barfilling -= drain_at(current_level(), carspeed);
    bar->get<ClippedSprite>().clip_to_width(record.barfilling);
  }
  if (record.barfilling > 0 || record.popcheck != 0 || record.gamewin || record.pause || record.time) return;
  record.popcheck = 1;
  record.gameover = true;
  hud::allow_pause(false);
  level_controller().ShowGameOverDialog();
}

}  // namespace game
