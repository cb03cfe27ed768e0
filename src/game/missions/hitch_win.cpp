/*
 * Ends a won level in one pass: `off` stops the countdown and records the win at once, and `wait`
 * calls `end_level` a quarter of a second later.
 */
#include "game/missions/hitch_win.h"

#include "controllers/camera/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {

void controloff::off() {
  state().b_IsTimeEnable = false;
  controls[camera]->get<controllers::FollowCamera>().distance = camera_distance;
  controls.set_scale(scaled_controls, 0);
  controls.switch_off(switched_controls);
  hud::show(false);
  state().gamewin = true;
  call_after(end_delay, &controloff::wait);
}

void controloff::wait() { end_level(); }

}  // namespace game
