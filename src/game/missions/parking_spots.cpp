/*
 * Detects a vehicle parked at a spot, plays the scene that belongs there and hands control back or
 * ends the level. Both kinds of spot call `fill_bar` from `on_update` and use `set_scene_playing`
 * to hide and restore the controls. A fare spot runs `hide`, `animation`, `controlhide` and
 * `unhide` once, taking its scene from the step table, and then destroys itself. A fuel station
 * runs `charge`, closes for a while and reopens through `fuelfill`, so it can serve again.
 */
#include "game/missions/parking_spots.h"

#include "controllers/paths/path_follower.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"
#include "game/core/progress_store.h"

namespace game {
namespace {

using enum FareStep::Kind;
constexpr bool wins = true;

/// Level, spot, kind, figures, seconds.
constexpr FareStep steps[] = {
    {1, 1, waiting, 2, 8},         {1, 2, appearing, 1, 6},       {1, 3, appearing, 1, 6, wins},
    {2, 1, waiting, 1, 8},         {2, 2, appearing, 1, 6, wins}, {3, 1, refuel, 1, 5},
    {3, 2, waiting, 1, 8},         {3, 3, waiting, 1, 6, wins},   {4, 1, waiting, 3, 8},
    {4, 2, appearing, 1, 6},       {4, 3, appearing, 1, 6},       {4, 4, appearing, 1, 6, wins},
    {5, 1, waiting, 2, 8},         {5, 2, appearing, 2, 6},       {5, 3, appearing, 1, 6},
    {5, 4, appearing, 1, 6, wins}, {6, 1, refuel, 1, 5},          {6, 2, waiting, 2, 8},
    {6, 3, appearing, 2, 6, wins}, {7, 1, waiting, 1, 8},         {7, 2, waiting, 2, 6},
    {7, 3, appearing, 1, 6},       {7, 4, appearing, 1, 6, wins}, {8, 1, waiting, 1, 8},
    {8, 2, waiting, 1, 6},         {8, 3, waiting, 1, 8},         {8, 4, waiting, 1, 8},
    {8, 5, appearing, 4, 8},       {8, 6, appearing, 4, 6, wins},
};

bool is_interrupted() { return state().gameover || state().time || state().pause; }

}  // namespace

// Returns true only while the vehicle is within `radius` and the game is not interrupted. Between
// `radius` and `nearby` the progress is kept but does not grow; from `nearby` outwards it is
// reset.
bool ParkingSpot::fill_bar(float radius) {
  zDist = glm::distance(player->position(), object().position());
  y_euler = turn_between(object().heading(), player->heading());
  if (zDist >= nearby) {
    bar->set_active(false);
    reset_progress();
  }
  // No scene begins behind a dialog.
  if (zDist > radius || is_interrupted()) return false;

  bar->set_active(true);
  const float step = speed * game_clock().delta();
  ClippedSprite& sprite = filling->get<ClippedSprite>();
  if (increse < 0.5f) increse += step;
  if (is_lined_up()) increse += step;
  // A vehicle that is not lined up is capped at half a bar, so it can never complete it. Once
  // lined up, the width is half of `increse`, which therefore has to reach 2; at 0.5 the bar shows
  // a quarter.
  sprite.clip_to_width(is_lined_up() ? increse / 2 : std::min(increse, 0.5f));
  return true;
}

bool ParkingSpot::is_bar_full() const { return filling->get<ClippedSprite>().clip.width >= 1; }

void ParkingSpot::set_scene_playing(bool playing) {
  constexpr SlotSet switched{4, 5, 6, 8};
  // Only the steering in use is scaled, so the other kind is not brought up when the scene ends.
  const SlotSet steering = state().i == arrow_steering ? SlotSet{left_arrow, right_arrow} : SlotSet{wheel};
  bar->set_active(false);
  map->set_active(!playing);
  controls.set_scale(SlotSet{brake, throttle} + steering, playing ? 0 : 1);
  controls.set_active(switched, !playing);
  hud::show(!playing);
  state().b_IsTimeEnable = !playing;
  if (!playing) audio_listener().pause = false;
}

void ParkingSpot::fill_tank() {
  state().fuelamount = 1;
  fuelfilling->get<ClippedSprite>().clip_to_width(1);
}

void ParkingSpot::free() {
  anim[0]->set_active(true);
  state().timer += 3;
  call_after(2.5f, end_level);
}

void ParkingSpot::end_with_clip(float bonus, float seconds) {
  anim[0]->get<Animation>().play();
  state().timer += bonus;
  call_after(seconds, end_level);
}

void ParkingSpot::wait1() {
  if (is_interrupted()) return;
  state().gamewin = true;
  level_controller().ShowLevelCompleteDialog();
}

// Sets `time` instead of `gamewin` only if the game is interrupted and `check1` says that the time
// ran out first; either way the level ends.
void ParkingSpot::complete() {
  const bool is_too_late = is_interrupted() && state().check1 == time_ran_out_first;
  (is_too_late ? state().time : state().gamewin) = true;
  end_level();
}

const FareStep* checkDistance::step_at(int level, int count) { return row_for_stage(steps, level, count); }

void checkDistance::on_update() {
  if (completed_ || !fill_bar(1.25f)) return;
  // Stricter than the fuel station: turning out of line here loses all progress instead of keeping
  // up to half a bar.
  if (!is_lined_up()) {
    bar->set_active(false);
    reset_progress();
  } else if (is_bar_full()) {
    // Stops `on_update` from starting the scene again while the vehicle stands held on the spot.
    completed_ = true;
    hold_body(*player);
    hide();
  }
}

void checkDistance::hide() {
  if (row_for_stage(steps)) points[own_marker]->destroy();
  set_scene_playing(true);
  animation();
}

void checkDistance::animation() {
  const FareStep* step = row_for_stage(steps);
  if (!step) return;
  // A refuel swaps two objects: slot 1 goes while the scene in slot 0 plays, and `controlhide`
  // swaps them back. The tank is full from the start of the scene.
  if (step->kind == refuel) {
    anim[1]->set_active(false);
    fill_tank();
  }
  for (int slot = 0; slot < step->figures; ++slot) {
    // The figures of a `waiting` step are not switched on here, only set moving. At level 5 spot
    // 2, an `appearing` step with two figures, slots 0 and 1 are switched on, play and follow
    // their paths for 6 seconds.
    if (step->kind != waiting) anim[slot]->set_active(true);
    anim[slot]->get<Animation>().play();
    if (step->kind != refuel) anim[slot]->get<controllers::PathFollower>().set_enabled(true);
  }
  if (!step->wins) return call_after(step->seconds, &checkDistance::controlhide);
  // On a winning step the vehicle stays held and the controls stay hidden, because `controlhide`
  // is not scheduled.
  state().gamewin = true;
  call_after(step->seconds, end_level);
}

void checkDistance::controlhide() {
  // Must run before `unhide`, which advances `count`; after that the lookup would no longer give
  // the step whose figures are to be hidden.
  if (const FareStep* step = row_for_stage(steps)) {
    anim.switch_off(SlotSet::range(0, step->figures - 1));
    if (step->kind == refuel) anim[1]->set_active(true);
  }
  set_scene_playing(false);
  unhide();
}

void checkDistance::unhide() {
  if (current_level() != 2 && current_level() != 3) debug_log("{}", state().count);
  if (const FareStep* step = row_for_stage(steps); step && !step->wins) {
    ++state().count;
    points[next_spot]->set_active(true);
  }
  release_body(*player);
  object().destroy();
}

void checkDistance::fuelstop() {
  state().count = 2;
  extrapoints.switch_on({0, 1});
}

void checkDistance1::on_start() {
  // Where the mission itself begins with a refuel, the station keeps out of its way.
  const FareStep* step = row_for_stage(steps);
  if (step && step->kind == refuel) object().set_active(false);
}

void checkDistance1::on_update() {
  if (serving_) return;
  // After reopening, the station ignores a vehicle that never left: it must first get at least
  // `nearby` away, or it would be charged again on the spot.
  if (awaits_departure_) {
    awaits_departure_ = glm::distance(player->position(), object().position()) < nearby;
    return reset_progress();
  }
  if (fill_bar(1.5f) && is_bar_full()) charge();
}

void checkDistance1::charge() {
  // Stays set through the scene or the refusal and the closed time, until `fuelfill` clears it, so
  // one stop is charged once.
  serving_ = true;
  hold_body(*player);
  if (coins::spend(price)) {
    set_scene_playing(true);
    anim[idle_station]->set_active(false);
    anim[refuelling_scene]->set_active(true);
    anim[refuelling_scene]->get<Animation>().play();
    call_after(5, &checkDistance1::controlhide);
  } else {
    bar->set_active(false);
    hud::show(false);
    controls[out_of_money_panel]->set_local_scale(1);
    call_after(3, &checkDistance1::outofmoney);
  }
}

void checkDistance1::controlhide() {
  anim[refuelling_scene]->set_active(false);
  anim[idle_station]->set_active(true);
  fill_tank();
  set_scene_playing(false);
  close_for(30);
}

void checkDistance1::outofmoney() {
  controls[out_of_money_panel]->set_local_scale(0);
  hud::show(true);
  close_for(10);
}

// The vehicle is freed at once, while the station switches itself off and relies on the scheduled
// `fuelfill` to come back: 30 seconds after a refuel, 10 after a refusal.
void checkDistance1::close_for(float seconds) {
  release_body(*player);
  call_after(seconds, &checkDistance1::fuelfill);
  object().set_active(false);
}

void checkDistance1::fuelfill() {
  serving_ = false;
  awaits_departure_ = true;
  object().set_active(true);
}

}  // namespace game
