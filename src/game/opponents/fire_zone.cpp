/*
 * A trigger entry marks the burn and schedules the loss for later, while the per-frame update
 * keeps showing the flame picked by the indicator variant. By the time the delayed call comes the
 * level may have been won or paused, and then the loss is dropped.
 */
#include "game/opponents/fire_zone.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {

void fires::on_start() { check = check1 = false; }

void fires::on_trigger_enter(Collider& other) {
  // Once alight, more flames change nothing: one loss, and one grace on the countdown.
  if (other.tag() != "fire" || state().popcheck != 0 || burning_) return;
  burning_ = true;
  debug_log("tavrin11");
  if (state().indicate == 1) check = true;
  if (state().indicate == 2) check1 = true;
  hud::show(false);
  timer->get<AudioSource>().stop();
  level_controller().put_away(controls, SlotSet::range(0, control_slots - 1), {});
  state().timer += grace;
  call_after(burns_for, &fires::wait);
}

void fires::on_update() {
  if (check)
    fir[0]->set_active(true);
  else if (check1)
    fir[1]->set_active(true);
}

void fires::wait() {
  // Cleared ahead of the check below, so that even when the loss is dropped, a later fire volume
  // can start a new burn.
  burning_ = false;
  if (state().gamewin || state().pause || state().time) return;
  state().popcheck = 1;
  state().gameover = true;
  lose_level();
}

}  // namespace game
