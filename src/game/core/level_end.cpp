/*
 * Ends a level, takes the player out of it, or lets a lost level go on. A dialog first puts the
 * controls away, noting them in hidden_for_loss_, and on arrival its tween calls ads(), which
 * stops the clock. After a loss, unlock1() sends the dialogs off and their message leads to
 * carry_on(), which restores the noted controls and adds time. The buttons that leave go through
 * leave(), whose leaving_ flag keeps further dialogs from sliding in.
 */
#include "engine/base/host.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "game/ads/adverts.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"
#include "game/core/progress_store.h"

namespace game {
namespace {

constexpr int last_watched_level = 16;
constexpr int final_level = 10;
constexpr float seconds_for_continuing = 30;

/// The `things` whose bodies Continue releases.
struct HeldBodies {
  int level;
  SlotSet things;
};
constexpr SlotSet first_convoy = SlotSet::range(12, 17), second_convoy = SlotSet::range(18, 23);
// Levels 2 and 5 hold the same slots, as do 6, 8, 9 and 10. A level without a row has just
// things[0] and cars[0] released by carry_on().
constexpr HeldBodies held_bodies[] = {{2, first_convoy},  {5, first_convoy},  {6, second_convoy}, {7, {24, 25, 26}},
                                      {8, second_convoy}, {9, second_convoy}, {10, second_convoy}};

/// What every button that leaves the level does, so that the next one starts clean.
void clear_end_state() {
  GameManager& record = state();
  record.gameover = record.gamewin = record.pause = record.time = false;
  record.FadeProcess = record.b_IsTimeEnable = false;
  record.i = arrow_steering;
  record.a = 1;
}

}  // namespace

void GameController::on_update() {
  host().request_landscape();
  GameManager& record = state();
  // Whatever is settled during a pause is shown after it.
  if (current_level() > last_watched_level || record.pause) return;
  if (record.gamewin && record.check1 == win_pending) ShowLevelCompleteDialog();
  // Time is up below 1, not at 0: a timer of 0.9 ends the level.
  if (record.timer >= 1 || !countdown_runs()) return;

  record.time = true;
  ShowTimeOver();
  if (record.gamewin || record.gameover) {
    // Here the level was already won or lost when time ran out. With time_ran_out_first noted, a
    // later end_level() shows time-over in place of level complete.
    record.check1 == win_pending ? ShowLevelCompleteDialog() : void(record.check1 = time_ran_out_first);
  }
  // With b_IsTimeEnable off, countdown_runs() is false, so the code above does not run again on
  // the next frame.
  record.blink = record.b_IsTimeEnable = false;
}

void GameController::on_late_update() {
  // MenuBtnUp() leaves a second before it loads the menu. Clearing on each frame until then undoes
  // flags that other steps set in the meantime.
  if (leaving_) clear_end_state();
}

void GameController::ShowLevelCompleteDialog() {
  // `win` turns true even when b_IsGameOver or leaving_ then refuses the dialog, so later calls
  // return at once until carry_on() takes it back.
  if (std::exchange(win, true) || state().b_IsGameOver || leaving_) return;
  // Or time could run out while the dialog slides in.
  state().b_IsTimeEnable = false;
  hide_controls(Driving::overlays, {});
  const bool is_final = current_level() == final_level;
  tween::move_to(*find(is_final ? "GameCompleteDialog" : "LevelCompleteDialog"),
                 {.x = 0, .speed = 6, .ease = Ease::easeInOutBounce, .on_complete = {object(), "ads1"}});
  // The unlock is stored as the dialog sets off, without waiting for a button. Winning level 4
  // clears the lock of level 5; winning level 10 unlocks nothing.
  if (!is_final) PrefStoreX1::SetBool(AppConstants::CHECK_LEVEL_LOCKED(current_level() + 1), false);
}

// Unlike show_loss(), this leaves the driving overlays alone and puts away the timed extras
// instead.
void GameController::ShowTimeOver() {
  hide_controls({}, Extra::timed);
  slide_in_loss("TimeOverDialog");
}

void GameController::show_loss(std::string_view dialog) {
  hide_controls(Driving::overlays, {});
  slide_in_loss(dialog);
}

// The clock runs on while the dialog moves; it is the "ads" message at the end that stops it.
void GameController::slide_in_loss(std::string_view dialog) {
  if (leaving_) return;
  tween::move_to(*find(dialog), {.y = 0, .speed = 6, .ease = Ease::easeOutBack, .on_complete = {object(), "ads"}});
}

void GameController::hide_controls(SlotSet driving, SlotSet extra) {
  put_away(controls, Driving::scaled, Driving::actions + driving);
  put_away(controls1, {}, Extra::all + extra);
  hud::show_pause(false);
}

// Notes each control before changing it: a scaled one with its scale, a switched one with nullopt.
// A control that is already hidden gets no entry, so carry_on() will not reveal it, and a second
// call cannot overwrite a noted scale of 1.25 with 0.
void GameController::put_away(const Slots& objects, SlotSet scaled, SlotSet switched) {
  scaled.for_each([&](int slot) {
    if (objects[slot]->local_scale() != Vec3{0})
      hidden_for_loss_.push_back({objects[slot], objects[slot]->local_scale()});
    objects[slot]->set_local_scale(0);
  });
  switched.for_each([&](int slot) {
    if (objects[slot]->active_self()) hidden_for_loss_.push_back({objects[slot], std::nullopt});
    objects[slot]->set_active(false);
  });
}

void GameController::ads() {
  // Two dialogs can arrive and both report here; adscheck lets the first through, and carry_on()
  // sets it back for the next loss.
  if (leaving_ || std::exchange(adscheck, true)) return;
  adverts::show_interstitial();
  EnableTimeScale();
}

void GameController::camer() { call_after(1.5f, &GameController::waitg); }

void GameController::NextLevelBtnUp() {
  tween::move_to(*find("LevelCompleteDialog"),
                 {.x = 0, .speed = 3, .ease = Ease::easeInOutBounce, .on_complete = {object(), "NextBtnActive"}});
  // ads() stopped the clock when the dialog arrived.
  game_clock().set_time_scale(1);
}

void GameController::NextBtnActive() {
  leave_for(selection_scene);
  state().nextlevel = true;
  ++state().i_CurrentLevel;
  adverts::show_interstitial();
}

void GameController::ReplayBtnUp() {
  state().check1 = nothing_pending;
  leave_for(scenes().current_index());
}

void GameController::FreeLevelUp() {
  state().i_GameMode = free_drive_mode;
  state().check1 = nothing_pending;
  leave_for(gameplay_scene);
}

void GameController::MenuBtnUp() {
  // leave() comes first, so no dialog can start to slide in and the clock runs during the second
  // before Loading().
  leave();
  state().b_IsDialogOpened = false;
  ta->set_local_scale(0);
  for (const char* dialog :
       {"GameCompleteDialog", "PauseDialog", "GameOverDialog", "LevelOverDialog", "LevelCompleteDialog"}) {
    find(dialog)->set_active(false);
  }
  LoadingBG->set_active(true);
  call_after(1, &GameController::Loading);
}

void GameController::Loading() {
  adverts::show_interstitial();
  scenes().load_async(menu_scene);
}

void GameController::leave() {
  leaving_ = true;
  clear_end_state();
  DisableTimeScale();
}

void GameController::leave_for(int scene_index) {
  leave();
  scenes().load(scene_index);
}

void GameController::rateus() { adverts::rate_us(); }

void GameController::timeing() { state().timer += 10; }

void GameController::videoad() {
  if (state().i == wheel_steering) state().fuelamount = 1;
}

// Both messages end in carry_on(). When the level is lost and out of time as well, `gameover`
// decides, and the game-over dialog reports. Without a loss, the call does no more than start the
// clock.
void GameController::unlock1() {
  DisableTimeScale();
  if (!state().gameover && !state().time) return;
  // `gameover` stands behind any of the three loss dialogs, so all of them are sent away.
  const Tween away{.y = -15, .time = 0.25f, .ease = Ease::easeOutBack};
  for (const char* dialog : {"GameOverDialog", "LevelOverDialog", "TimeOverDialog"})
    tween::move_to(*find(dialog), away);
  // Just one tween carries a message, since each run of carry_on() adds another 30 seconds.
  Tween reported = away;
  reported.on_complete = {object(), state().gameover ? "afterover" : "aftertime"};
  tween::move_to(*find(state().gameover ? "GameOverDialog" : "TimeOverDialog"), reported);
}

void GameController::carry_on() {
  adscheck = false;
  // Taking the list out empties it for the next loss. An entry with a scale gets that scale back;
  // one without is switched on.
  for (const auto& [control, scale] : std::exchange(hidden_for_loss_, {})) {
    scale ? control->set_local_scale(*scale) : control->set_active(true);
  }
  map->set_active(true);
  if (const HeldBodies* held = row_for_level(held_bodies))
    held->things.for_each([this](int slot) { release_body(*things[slot]); });
  release_body(*things[0]);
  release_body(*cars[0]);
  controls[Driving::fuel_bar]->get<ClippedSprite>().clip_to_width(1);
  controls[Driving::dashboard]->set_active(true);
  hud::show(true);

  GameManager& record = state();
  // An expired countdown has refused any win so far; with new time that is forgiven.
  if (std::exchange(record.b_IsGameOver, false)) win = false;
  record.check1 = nothing_pending;
  record.popcheck = 0;
  // The course starts again from point 0 unless course_resumes says that it goes on where it was.
  if (!record.course_resumes) record.point = 0;
  record.fuelamount = 1;
  record.fuelend = record.gameover = record.time = false;
  record.b_IsTimeEnable = true;
  // A timer at -0.2 counts as 0 and becomes 30, while one with 50 seconds left becomes 80.
  record.timer = std::max(record.timer, 0.f) + seconds_for_continuing;
  // A win that came before the loss is shown now. This has to follow the resets above, because
  // `win` or b_IsGameOver would refuse the dialog.
  if (record.gamewin) ShowLevelCompleteDialog();
}

}  // namespace game
