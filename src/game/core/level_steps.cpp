/*
 * Lets missions end a level and hold or free bodies without knowing the dialogs: the outcome is
 * judged from flags in the shared record, and the scene's GameController shows it.
 */
#include "game/core/level_steps.h"

#include "controllers/car/car_controller.h"
#include "engine/physics/rigidbody.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"

namespace game {

void end_level() {
  GameManager& record = state();
  if (record.gameover || record.time || record.pause) {
    if (record.check1 == time_ran_out_first) return level_controller().ShowTimeOver();
    record.check1 = win_pending;
  }
  level_controller().ShowLevelCompleteDialog();
}

void lose_level() {
  level_controller().when_unpaused([] {
    // Tested when the step runs, not when it is queued, so a win or an expired countdown that
    // comes before Resume cancels the loss.
    if (!state().gamewin && !state().time) level_controller().ShowGameOverDialog();
  });
}

void offer_button(Object& button, bool offered) {
  button.set_active(offered);
  hud::allow_pause(!offered);
}

void hold_body(Object& object) { object.get<Rigidbody>().set_kinematic(true); }

void release_body(Object& object) { object.get<Rigidbody>().set_kinematic(false); }

void freeze_vehicle(Object& vehicle) {
  hold_body(vehicle);
  // A boat has no controls to take away: held, it goes nowhere.
  if (auto* car = vehicle.try_get<controllers::CarController>()) car->player_control = false;
}

void free_vehicle(Object& vehicle) {
  if (auto* car = vehicle.try_get<controllers::CarController>()) car->player_control = true;
  release_body(vehicle);
}

}  // namespace game
