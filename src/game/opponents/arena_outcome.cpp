/*
 * Decides how an arena fight ends by checking the shared kill count and the player's bar on each
 * update. A win or a loss sets `check`, puts the controls away and finishes after a short delay
 * through wait() or wait1(). A loss lifts the car away instead of destroying it, so that
 * carry_on() can bring it back once `gameover` is cleared. The same update also starts the timers
 * that clear the slot flags set by wreck_if_empty().
 */
#include "game/opponents/arena_outcome.h"

#include "controllers/camera/follow_camera.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"
#include "game/opponents/arena_cars.h"

namespace game {

const KillTarget* kill_target_for_level(int level) {
  const int row = arena_row(level);
  return row_where(kill_targets, [row](const KillTarget& target) { return target.row == row; });
}

void playerwin::on_start() { check1 = check2 = check3 = check4 = false; }

void playerwin::on_update() {
  // controlsover() sets `gameover` in the same update as `lost_`, so finding it cleared here means
  // that the player has continued.
  if (lost_ && !state().gameover) carry_on();
  reopen_slots();
  const KillTarget* target = kill_target_for_level(current_level());
  // Reaching or passing it: two kills in one frame must not step over the target.
  if (target && state().enemy >= target->kills && !check) {
    check = true;
    controlsoff();
  }
  // Tested after the win: if the last kill and the empty bar fall in one update, `check` is
  // already set and the win stands.
  if (filling->get<Image>().fill_amount() <= 0 && !check) {
    check = lost_ = true;
    leave_wreck();
    controlsover();
  }
}

void playerwin::reopen_slots() {
  GameManager& record = state();
  // At most one timer starts per update. If slots 1 and 2 are both flagged, slot 1 starts now, and
  // slot 2 on the next update, when `check1` makes the first test fail. Without the checks a new
  // timer would start on every update.
  if (record.enemy1 && !check1) {
    check1 = true;
    call_after(slot_reopen_seconds, &playerwin::wait5);
  } else if (record.enemy2 && !check2) {
    check2 = true;
    call_after(slot_reopen_seconds, &playerwin::wait2);
  } else if (record.enemy3 && !check3) {
    check3 = true;
    call_after(slot_reopen_seconds, &playerwin::wait3);
  } else if (record.enemy4 && !check4) {
    check4 = true;
    call_after(slot_reopen_seconds, &playerwin::wait4);
  }
}

// Serves the first slot. Flag and check are cleared together: a check left set would keep the
// slot's next kill from starting a timer.
void playerwin::wait5() { check1 = state().enemy1 = false; }
void playerwin::wait2() { check2 = state().enemy2 = false; }
void playerwin::wait3() { check3 = state().enemy3 = false; }
void playerwin::wait4() { check4 = state().enemy4 = false; }

void playerwin::leave_wreck() {
  const int choice = state().carsno;
  // Without a wreck for this choice the car stays where it is and `raised_` stays false, so
  // carry_on() does not lower it.
  if (choice < 0 || choice >= int(std::size(player_wrecks))) return;
  Object& car = object();
  Object& wreck = scene().instantiate(player_wrecks[size_t(choice)], car.position(), car.rotation());
  wreck.set_parent(find(wreck_anchor), Space::world);
  wreck.child(0).get<ParticleSystem>().play();
  for (controllers::FollowCamera* camera : controllers::FollowCamera::all()) camera->target = wreck;
  tween::move_to(wreck, {.y = 877, .time = 0, .loop = Loop::loop});
  hold_body(car);
  // Moved out of the way rather than destroyed, since this behaviour sits on the car and still has
  // the level-over delay to run.
  car.translate({0, 100, 0});
  raised_ = true;
  wreck.destroy(player_wreck_seconds);
}

void playerwin::carry_on() {
  lost_ = check = false;
  for (controllers::FollowCamera* camera : controllers::FollowCamera::all()) camera->target = object();
  if (std::exchange(raised_, false)) object().translate({0, -100, 0});
  // Freed only after it is back down, so that it does not start to move 100 m up.
  free_vehicle(object());
  filling->get<Image>().set_fill_amount(1);
}

void playerwin::controlsoff() {
  debug_log("nn");
  hud::show(false);
  hud::allow_pause(false);
  freeze_vehicle(object());
  state().b_IsTimeEnable = false;
  state().gamewin = true;
  level_controller().put_away(controls, scaled, switched);
  call_after(end_delay, &playerwin::wait);
}

void playerwin::controlsover() {
  hud::show(false);
  hud::allow_pause(false);
  state().b_IsTimeEnable = false;
  state().gameover = true;
  // Unlike at a win, slot 8 is not among those switched off.
  level_controller().put_away(controls, scaled, switched_at_loss);
  call_after(end_delay, &playerwin::wait1);
}

void playerwin::wait() {
  debug_log("{}", state().gameover);
  end_level();
}

void playerwin::wait1() {
  // A pause puts it off until Resume, rather than losing it.
  level_controller().when_unpaused([] {
    // The flags are read when the dialog is due, not when the delay began, so a win recorded in
    // the meantime suppresses it.
    if (!state().gamewin && !state().time) level_controller().ShowLevelOverDialog();
  });
}

}  // namespace game
