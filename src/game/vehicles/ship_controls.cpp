/*
 * Moves a boat level between the helm, the cannon view and the ending by switching objects,
 * control scales and the shared `state()`. At level 2 an armed fire runs a chain of timed steps:
 * the update starts it, `fad` begins the fade, the fade's overrides clear the old ship and start
 * the animation, and `ending` gives the controls back. `toop1` and `ship1` mirror each other, so
 * what one hides the other has to bring back.
 */
#include "game/vehicles/ship_controls.h"

#include "controllers/minimap/minimap.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/levers.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {

void controlshide::on_start() {
  fir = false;
  check = false;
}

void controlshide::on_update() {
  if (!fir) return;
  if (current_level() == 1) fies[0]->set_active(true);
  // The level test comes first, so other levels leave `check` alone. The exchange reads and sets
  // it in one step, which starts the ending once although `fir` stays set on later frames.
  if (current_level() == 2 && !std::exchange(check, true)) {
    fies[1]->set_active(true);
    call_after(fire_to_fade, &controlshide::fad);
  }
}

void controlshide::hide_hud_and_hold_ship() {
  hud::show(false);
  hold_body(*ship);
}

void controlshide::show_map_icon(const ObjectRef& holder, bool shown) {
  holder->get<controllers::MapIcon>().set_enabled(shown);
}

void controlshide::shipcontrols() {
  hide_hud_and_hold_ship();
  topobtn->set_active(false);
  if (current_level() == 1) shipbtn->set_active(false);
  cam2->set_active(false);
  show_map_icon(arr[0], true);
  map->set_active(false);
  controls.set_scale(all_controls, 0);
  if (current_level() == 7 || current_level() == 10) playerbar->set_active(false);
}

void controlshide::toopcontrol() {
  hide_hud_and_hold_ship();
  if (current_level() == 1) topobtn->set_active(false);
  shipbtn->set_active(false);
  cam2->set_active(false);
  show_map_icon(arr[0], false);
  show_map_icon(playerarr[0], false);
  map->set_active(false);
  toopcontrols->set_active(false);
  if (current_level() == 7 || current_level() == 10) playerbar->set_active(false);
}

void controlshide::fire() { fir = true; }

void controlshide::wait() { end_level(); }

void controlshide::unhidecontrol() {
  cam1->set_active(true);
  cam2->set_active(state().cars == 0);
  hud::show(true);
  controls.set_scale(small_controls, 1);
  controls.set_scale(large_controls, large_scale);
  map->set_active(true);
}

void controlshide::fad() {
  ships[0]->set_active(false);
  fadeOut();
}

void controlshide::hand_over() {
  came->set_active(false);
  ship->set_active(false);
}

void controlshide::fade_ended() { animation(); }

void controlshide::animation() {
  ani->set_active(true);
  call_after(animation_seconds, &controlshide::ending);
}

void controlshide::ending() {
  ani->set_active(false);
  // Has to precede `unhidecontrol`, which reads `cars`: at 1 it leaves `cam2` off, while 0 would
  // switch it on.
  state().cars = 1;
  state().i = 1;
  unhidecontrol();
  boatship->set_active(true);
  map->get<controllers::Minimap>().target = boatship;
  // The table has rows for levels 2 and 11; without a row, the arrows and the listener's pause
  // stay as they are.
  if (const EndingArrows* arrows = row_for_level(ending_arrows)) {
    arr.switch_on(arrows->shown);
    // A game that is paused at this moment keeps its sound paused too.
    if (!state().pause) audio_listener().pause = false;
  }
}

void BarrelEffect::on_update() {
  particels->set_active(false);
  partic->set_active(false);
  object().set_local_euler(Vec3{0});
  partic->set_active(true);
  particels->set_active(true);
}

// Reads the object that `toop1` switches on and `ship1` switches off. With no live `controlshift`
// the answer is false.
bool is_at_the_cannon() {
  return std::any_of(controlshift::all().begin(), controlshift::all().end(),
                     [](const controlshift* shift) { return shift->is_live() && shift->toopcontrol->active_self(); });
}

void controlshift::toop1() {
  state().i = 2;
  for (const ObjectRef& shown_with_boat : {toopbtn, camer, top1}) shown_with_boat->set_active(false);
  // The same 0.35 as `shipconrols::stop`, which `throttle_at` turns into 0. `ship1` does not move
  // the lever, so the boat is released with it at stop.
  truckcontrol[throttle_lever]->get<Slider>().set_value(stopped_throttle);
  too2->set_position(canopoint->position());
  boatsaver->set_active(false);
  boat->get<BarrelEffect>().set_enabled(false);
  hold_body(*truck);
  truckcontrol.set_scale(small_controls + large_controls, 0);
  toopcontrol->set_active(true);
  cam1->set_active(true);
  cam->set_active(false);
  shipbtn->set_active(true);
}

void controlshift::ship1() {
  state().i = 1;
  toopcontrol->set_active(false);
  camer->set_active(state().cars == 0);
  // A local position, unlike the world position set in `toop1`, so the cannon returns to its place
  // relative to its parent.
  too2->set_local_position(mounted_position);
  top1->set_active(true);
  shipbtn->set_active(false);
  cam->set_active(true);
  cam1->set_active(false);
  truckcontrol.set_scale(small_controls, 1);
  truckcontrol.set_scale(large_controls, controlshide::large_scale);
  boat->get<BarrelEffect>().set_enabled(true);
  toopbtn->set_active(true);
  boatsaver->set_active(true);
  // The cannon view held the boat; it sails again from where it stopped.
  release_body(*truck);
}

}  // namespace game
