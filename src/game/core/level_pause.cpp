/*
 * Pauses and resumes a level. PauseBtnUp() hides the controls in use and slides the dialog in, and
 * the clock stops when it arrives; ResumeBtnUp() reverses this and then runs the steps that
 * when_unpaused() put off. Both work out the controls and the vehicle from the level's row and the
 * current state. Contrary to their names, EnableTimeScale() stops the clock and DisableTimeScale()
 * sets it running.
 */
#include "engine/audio/audio_listener.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "game/ads/adverts.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {
namespace {

enum class Group { none, walking, extra, driving };

/// Which controls a pause hides, and in which stages it freezes a vehicle: `cars` slot 1 in the first, and so on.
struct PauseRule {
  int level;
  Group on_foot, in_vehicle;
  int first_stage = 1, vehicles = 0;
  bool has_second_part = false;  ///< In which the extra controls are in use and the story panel goes with any pause.
};

constexpr PauseRule pause_rules[] = {
    {1, Group::walking, Group::walking},
    {2, Group::walking, Group::driving, 1, 2},
    {3, Group::extra, Group::extra},
    {4, Group::walking, Group::driving, 4, 2},
    {5, Group::walking, Group::driving, 1, 2, true},
    {6, Group::walking, Group::none, 1, 0, true},
    {7, Group::extra, Group::extra},
    {8, Group::walking, Group::driving, 1, 4},
    {9, Group::walking, Group::driving, 1, 2},
    {10, Group::extra, Group::extra},
};

Group group_in_use(const PauseRule& rule) {
  // The second part outranks the vehicle: on level 5 with `part1` set, the extra controls are
  // meant even while `carin` is true.
  if (rule.has_second_part && state().part1) return Group::extra;
  return state().carin ? rule.in_vehicle : rule.on_foot;
}

}  // namespace

void GameController::PauseBtnUp() {
  adverts::show_interstitial();
  if (state().gameover) return;
  ta->set_local_scale(0);
  state().pause = state().alanimator = true;
  switch_paused_controls(false);
  const PauseRule* rule = row_for_level(pause_rules);
  if (rule && (rule->has_second_part || (rule->level == 4 && state().carin))) storybg->set_local_scale(0);
  audio_listener().pause = true;
  state().b_IsDialogOpened = true;
  hud::show_pause(false);
  tween::move_to(*find("PauseDialog"),
                 {.y = 0, .speed = 6, .ease = Ease::easeOutBack, .on_complete = {object(), "EnableTimeScale"}});
}

void GameController::ResumeBtnUp() {
  state().pause = false;
  adverts::show_banner();
  switch_paused_controls(true);
  hud::show_pause(true);
  state().b_IsDialogOpened = false;
  tween::move_to(*find("PauseDialog"), {.y = 15, .speed = 3, .ease = Ease::easeOutBack});
  DisableTimeScale();
  // `pause` is already false here, so a step that itself calls when_unpaused() runs at once.
  // Taking the list out first means that no step runs on two resumes.
  for (const auto& step : std::exchange(after_resume_, {})) step();
}

void GameController::switch_paused_controls(bool shown) {
  const PauseRule* rule = row_for_level(pause_rules);
  const Group group = rule ? group_in_use(*rule) : Group::none;
  if (group == Group::walking) controls1.set_active(Extra::walking, shown);
  if (group == Group::extra) controls1.set_active(Extra::all, shown);
  if (group != Group::driving) return;
  controls.set_active(Driving::paused, shown);
  // A vehicle that has been parked stays as the parking left it.
  if (state().firsttimeparking) return;

  const SlotSet steering =
      state().i == arrow_steering ? SlotSet{Driving::left_arrow, Driving::right_arrow} : SlotSet{Driving::wheel};
  controls.set_scale(SlotSet{Driving::brake, Driving::throttle} + steering, shown ? 1 : 0);
  // Level 4 starts at stage 4 with two vehicles: count 4 gives car 1 and count 5 gives car 2,
  // while count 6 gives 3, which is out of range, so no body is touched.
  const int vehicle = state().count - rule->first_stage + 1;
  if (vehicle >= 1 && vehicle <= rule->vehicles) cars[vehicle]->get<Rigidbody>().set_kinematic(!shown);
}

// A step that is put off runs in whatever state the level has by then, so it must test the flags
// itself, as the one in lose_level() does.
void GameController::when_unpaused(std::function<void()> step) {
  state().pause ? after_resume_.push_back(std::move(step)) : step();
}

void GameController::EnableTimeScale() {
  audio_listener().pause = true;
  game_clock().set_time_scale(0);
}

void GameController::DisableTimeScale() {
  audio_listener().pause = false;
  game_clock().set_time_scale(1);
}

void GameController::times11() {
  debug_log("Time runs again");
  DisableTimeScale();
}

}  // namespace game
