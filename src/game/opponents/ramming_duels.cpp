/*
 * Trigger entries on the player's car drain the bar of the enemy whose tag came in, and wrecks go
 * into the level's shared kill count. That count is compared with the target after every entry,
 * whatever its tag. Fires are only flagged there and lit in the update. The gate is the other
 * half: each of its moves is a tween that calls a named step on the same object when it ends.
 */
#include "game/opponents/ramming_duels.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {
namespace {

const enemyhealth::Duel* duel_of(int level) { return row_for_level(enemyhealth::duels, level); }

Image& bar_of(const Slots& bars, const enemyhealth::Duel& duel, int slot) {
  return bars[duel.first_bar + slot - 1]->get<Image>();
}

}  // namespace

int enemyhealth::kills_to_win(int level) {
  // Level 11 lies in no range, so it gives 0, and the caller then skips the count check.
  const auto* range = row_where(win_ranges, [level](const WinRange& r) { return level >= r.first && level <= r.last; });
  return range ? range->kills : 0;
}

int enemyhealth::slot_of(std::string_view tag) {
  for (size_t i = 0; i < slot_tags.size(); ++i) {
    if (slot_tags[i] == tag) return int(i) + 1;
  }
  return 0;
}

void enemyhealth::on_start() {
  fire_due_ = {};
  wrecked_ = {};
}

void enemyhealth::on_update() {
  const Duel* duel = duel_of(current_level());
  if (!duel) return;
  for (int slot = 1; slot <= duel->enemies; ++slot) {
    // The flag is taken as it is read, so a fire is switched on once for each knock that asked for
    // it.
    if (!std::exchange(fire_due_[size_t(slot - 1)], false)) continue;
    fire[duel->first_bar + slot - 1]->set_active(true);
  }
}

void enemyhealth::on_trigger_enter(Collider& other) {
  const int slot = slot_of(other.tag());
  const Duel* duel = duel_of(current_level());
  if (slot > 0 && duel && slot <= duel->enemies) knock(slot, *duel);
  // Kills of every kind in the level count, and two may come in one frame: so at least the target, not exactly it.
  const int target = kills_to_win(current_level());
  if (target > 0 && state().enemy >= target) {
    if (current_level() <= 4) debug_log("ok");
    lower_the_gate();
  }
}

void enemyhealth::knock(int slot, const Duel& duel) {
  Image& bar = bar_of(barfilling, duel, slot);
  // A drain of 0.25 empties a full bar at the fourth entry. At level 5 the third leaves 0.25,
  // which is not below the limit of slots 1 and 2, but is below the 0.3 of slot 3, so that one
  // burns an entry earlier.
  bar.set_fill_amount(bar.fill_amount() - duel.drain);
  const float burns_below = slot <= 2 ? duel.first_two_burn_below : others_burn_below;
  if (duel.level == 1) {
    // The one enemy of the first duel is no kill: its empty bar lowers the gate itself.
    if (bar.fill_amount() < burns_below) fire_due_[0] = true;
    if (bar.fill_amount() <= 0) lower_the_gate();
    return;
  }
  // A wreck stands for a while and can be entered again; this flag keeps it from being counted or
  // scheduled twice.
  bool& wrecked = wrecked_[size_t(slot - 1)];
  if (bar.fill_amount() <= 0 && !wrecked) {
    wrecked = true;
    // Cars run one index behind the bars: at level 5, slot 2 has bar 6 and car 5.
    hold_body(*cars[duel.first_bar + slot - 2]);
    ++state().enemy;
    if (duel.level >= 5) debug_log("{}", state().enemy);
    // The delayed call gets a method without arguments, so each slot has its own, and the order
    // here must follow the slots.
    constexpr void (enemyhealth::*removals[])() = {&enemyhealth::wait, &enemyhealth::wait1, &enemyhealth::wait2,
                                                   &enemyhealth::wait3, &enemyhealth::wait4};
    call_after(removal_delay, removals[slot - 1]);
  }
  if (bar.fill_amount() < burns_below) fire_due_[size_t(slot - 1)] = true;
}

void enemyhealth::remove(int slot) {
  const Duel* duel = duel_of(current_level());
  if (duel && duel->level != 1 && slot <= duel->enemies) cars[duel->first_bar + slot - 2]->set_active(false);
}

void enemyhealth::lower_the_gate() {
  // Once: a second lowering would bring the cut-scene camera back with nothing to send it away again.
  if (std::exchange(gate_lowered_, true)) return;
  winpoint->get<moveup>().Down();
}

moveup::moveup() {
  // These names must match the ones given to move_gate, or the end of a move reaches no step.
  listen("stop2", &moveup::stop2);
  listen("stop3", &moveup::stop3);
}

void moveup::on_start() { move_gate(raised, "stop2"); }

void moveup::move_gate(float height, std::string_view done) {
  tween::move_to(*win, {.y = height,
                        .time = move_seconds,
                        .ease = Ease::easeInCubic,
                        .space = Space::local,
                        .on_complete = {object(), done}});
}

void moveup::stop2() {
  camer->set_active(false);
  hud::show_pause(true);
  hud::allow_pause(true);
  // The player's car is let go at every level; enemy cars only where the level has a row.
  release_body(*car[0]);
  if (const Release* release = row_for_level(releases))
    release->cars.for_each([this](int slot) { release_body(*car[slot]); });
}

void moveup::Down() {
  if (current_level() == 1) {
    arrow->set_active(true);
    hold_body(*car[1]);
    car[1]->set_active(false);
  }
  hud::show_pause(false);
  hud::allow_pause(false);
  camer->set_active(true);
  move_gate(lowered, "stop3");
}

void moveup::stop3() {
  camer->set_active(false);
  camer->get<Camera>().depth = -2;
}

}  // namespace game
