/*
 * Aims guide arrows each frame, at a target picked by the game state or at one fixed object, and
 * starts one looping bob.
 */
#include "game/scenery/guide_arrows.h"

#include <numeric>

#include "engine/tween/tween.h"
#include "game/core/game_manager.h"

namespace game {

int ArrowLookTarget::slot_of(int level, int count) {
  // The counts add up to 50, which is target_slots. Starting the sum at count - 1 gives the slot:
  // level 4, count 2 is 3 + 3 + 3 + 1 = 10.
  constexpr int stages[] = {3, 3, 3, 4, 4, 5, 3, 3, 5, 5, 6, 6};
  if (level < 1 || level > int(std::size(stages)) || count < 1 || count > stages[level - 1]) return -1;
  return std::accumulate(stages, stages + level - 1, count - 1);
}

void ArrowLookTarget::on_update() {
  const int slot = slot_of(current_level(), state().count);
  if (slot >= 0) object().look_at(levelobj[slot]->position());
}

void ArrowLookAt::on_update() {
  if (point) object().look_at(point->position());
}

void arrrows::on_update() {
  const int indicator = state().indicate, passed = state().rings_collected;
  if (indicator < 1 || indicator > 2 || passed < 0 || passed >= point_slots) return;
  indicat[indicator - 1]->look_at(arrows[passed]->position());
}

void arrowmove::on_start() { tween::move_to(object(), {.y = lowest, .speed = 0.5f, .loop = Loop::loop}); }

}  // namespace game
