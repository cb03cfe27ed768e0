/*
 * Runs a map on which a moving marker halts at one level's stop, after which the player picks a
 * level and plays it. The stop messages all lead to stop_at, which opens the stops and calls
 * select; select sets chosen, and Play hands it to the launch. Once bar is set, both select and
 * Play refuse further input.
 */
#include "game/menus/level_map.h"

#include "controllers/paths/path_follower.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"

namespace game {

void ScaleBtnEffect::on_start() {
  tween::scale_to(object(), Tween{.time = 0.5f, .ease = Ease::easeInOutCubic, .loop = Loop::ping_pong}.to(Vec3{1.05f}));
}

boatmove::boatmove() {
  listen("first", &boatmove::first);
  listen("second", &boatmove::second);
  listen("third", &boatmove::third);
  listen("four", &boatmove::four);
  listen("five", &boatmove::five);
  listen("six", &boatmove::six);
  // From here on the message names run ahead of the levels: "eight" halts at level 7 and
  // "fiveteen" at 12.
  listen("eight", &boatmove::eight);
  listen("nine", &boatmove::nine);
  listen("ten", &boatmove::ten);
  listen("elaven", &boatmove::elaven);
  listen("thirteen", &boatmove::thirteen);
  listen("fiveteen", &boatmove::fiveteen);
}

void boatmove::on_start() {
  // The map opens where the player can go furthest.
  state().i_CurrentLevel = chosen = launch.highest_open();
  play->set_active(false);
  loading->set_active(false);
  ring->set_active(false);
}

void boatmove::on_update() {
  host().request_landscape();
  if (bar) filling->get<ClippedSprite>().clip_to_width(bar->done ? 1 : bar->progress);
}

void boatmove::stop_at(int level) {
  // A message from another level's stop ends here, so the marker sails on.
  if (state().i_CurrentLevel != level) return;
  boat->get<controllers::PathFollower>().pause(0);
  for (int k = level; k >= 2; --k) {
    // Level 1 has no lock, so the slots start at level 2: halting at 5 checks slots 3 down to 0.
    if (launch.allows(k)) locked[k - 2]->set_active(false);
  }
  stop_of(level).get<ScaleBtnEffect>().set_enabled(true);
  for (int k = level; k >= 1; --k) stop_of(k).get<Button>().set_enabled(true);
  if (level == 3) debug_log("The map halts at level 3");
  select(level);
}

void boatmove::select(int level) {
  if (!launch.allows(level) || bar) return;
  chosen = level;
  ring->set_active(true);
  ring->set_position(stop_of(level).position());
  play->set_active(true);
}

void boatmove::Play() {
  if (!launch.allows(chosen) || bar) return;
  play->set_active(false);
  loading->set_active(true);
  bar = launch.start(chosen, false);
  debug_log("Loading level {}", chosen);
}

void boatmove::backlevl() { scenes().load(menu_scene); }

}  // namespace game
