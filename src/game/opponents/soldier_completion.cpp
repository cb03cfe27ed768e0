/*
 * The update watches the level's kill count and, when the target is reached, hides the foot
 * controls and schedules the win step. The same hiding serves a loss, and is undone once the
 * game-over state clears. On levels with a hand-over, play then passes from the walker to a car:
 * views and controls are swapped, and a story panel follows on timers.
 */
#include "game/opponents/soldier_completion.h"

#include "controllers/character/shooter.h"
#include "controllers/minimap/minimap.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "game/core/hud.h"

namespace game {

void enemycomplete::on_update() {
  // Runs ahead of the return below, which would otherwise skip it on levels without a target and
  // before the target is reached.
  bring_back_after_loss();
  const KillTarget* target = target_of(current_level());
  // At or past the target: two kills counted in one frame must not step over it.
  if (!target || state().enemy < target->kills || ok) return;
  hud::allow_pause(false);
  control();
  // Latches the win, since the count stays at the target in later frames.
  ok = true;
  state().gamewin = true;
  call_after(win_delay, &enemycomplete::wait);
}

void enemycomplete::control() {
  // Remembers whether this hiding belongs to a loss; one made at a win is not undone.
  lost_ = state().gameover;
  // A button that is switched off while it is held lets go of its finger.
  foot_controls.for_each([this](int slot) {
    // Buttons that were already off are not recorded, so the return after a loss does not switch
    // them on.
    if (!contr[slot]->active_self()) return;
    hidden_.push_back(contr[slot]);
    contr[slot]->set_active(false);
  });
  hud::show_pause(false);
}

void enemycomplete::bring_back_after_loss() {
  if (!lost_ || state().gameover) return;
  lost_ = false;
  // Empties the list as it is read, so the next loss starts with a fresh one.
  for (const ObjectRef& hidden : std::exchange(hidden_, {})) hidden->set_active(true);
  hud::show_pause(true);
  find("Healthfilling")->get<Image>().set_fill_amount(1);
  if (const ObjectRef walker = scene().find_tagged("Player"))
    walker->get<controllers::Shooter>().health = controllers::Shooter::full_health;
}

void enemycomplete::control1() {
  SlotSet::range(0, 6).for_each([this](int slot) { contr1[slot]->set_local_scale(0); });
  contr1[7]->set_active(false);
  contr1[minimap_slot]->set_active(false);
  contr1[9]->set_local_scale(0);
  state().b_IsTimeEnable = false;
  hud::show(false);
}

void enemycomplete::hand_over() {
  const HandOver* spot = row_for_level(hand_overs);
  if (!spot) return;
  player[walking]->set_active(false);
  player[walking_view]->set_active(false);
  player[driving_view]->set_active(true);
  Object& car_now = *player[car];
  // Placed before it is switched on, so that the car does not become active at its old spot.
  spot->car.put(car_now);
  car_now.set_active(true);
  player[spot->extra]->set_active(true);
  player[switched_on]->set_active(true);
  player[removed]->destroy();
  // The walker is switched off by now, so the map has to follow the car.
  contr1[minimap_slot]->get<controllers::Minimap>().target = car_now;
  Carcontrolson();
}

void enemycomplete::Carcontrolson() {
  state().count = 2;
  car_controls.for_each([this](int slot) { contr1[slot]->set_local_scale(1); });
  car_extras.for_each([this](int slot) { contr1[slot]->set_active(true); });
  hud::show_pause(true);
  // The steering switch follows: arrows, neither the wheel nor tilt.
  state().i = arrow_steering;
  call_after(story_delay, &enemycomplete::story);
}

void enemycomplete::story() {
  if (!row_for_level(hand_overs)) return;
  player[panel]->set_active(true);
  call_after(story_seconds, &enemycomplete::ok1);
}

void enemycomplete::ok1() { player[panel]->set_local_scale(0); }

}  // namespace game
