/*
 * Turns two kinds of collision into a lost level. Touching the road holds the body, puts the
 * controls away and loses after 1.5 seconds, while hitting traffic loses at once.
 */
#include "game/missions/loss_triggers.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {

void gameover::on_collision_enter(const Collision& collision) {
  if (collision.other.tag() != "road" || state().popcheck != 0) return;
  hold_body(object());
  // Further contacts with the road are ignored until `popcheck` is 0 again, so one fall schedules
  // one loss.
  state().popcheck = 1;
  offcontrols();
}

void gameover::offcontrols() {
  level_controller().put_away(controls, scaled_controls, switched_controls);
  hud::show_pause(false);
  state().gameover = true;
  call_after(1.5f, lose_level);
}

void gameover::fire() { level_controller().ShowGameOverDialog(); }

void gameoverTrigger::on_collision_enter(const Collision& collision) {
  if (collision.other.tag() != "TrafficCar") return;
  debug_log("tavrin");
  if (state().gamewin || state().gameover || state().time || level_controller().win) return;
  state().gameover = true;
  lose_level();
}

}  // namespace game
