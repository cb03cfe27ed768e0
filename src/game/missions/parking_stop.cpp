/*
 * Turns a slow stop inside a "Parking" area into the next stage of the level. The trigger uses up
 * the area and holds the car, then branches by level: a story level is won and ends after
 * end_delay, while the walking level hides the car's controls and starts a fade. In the dark the
 * fade calls hand_over, which brings on the walker; Personon, story and ok1 then follow one
 * another by delayed calls.
 */
#include "game/missions/parking_stop.h"

#include <algorithm>

#include "controllers/car/car_controller.h"
#include "controllers/minimap/minimap.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/hud.h"
#include "game/opponents/soldier_completion.h"

namespace game {
namespace {

bool ends_the_story(int level) {
  return std::find(std::begin(park::story_levels), std::end(park::story_levels), level) != std::end(park::story_levels);
}

}  // namespace

void park::on_trigger_stay(Collider& other) {
  if (other.tag() != "Parking") return;
  // A car that rolls in at 20 km/h is ignored until it slows to 5 while still inside.
  if (object().get<controllers::CarController>().speed() > slowest_stop) return;
  // The area acts once.
  other.object().destroy();
  hold_body(object());
  if (ends_the_story(current_level())) {
    carc[parked_cue]->set_active(true);
    state().gamewin = true;
    hud::allow_pause(false);
    find("GamePlay")->get<enemycomplete>().control1();
    call_after(end_delay, &park::wait);
  } else if (current_level() == walking_level) {
    Carcontroloff();
    call_after(fade_delay, &park::startfading);
  }
}

void park::Carcontroloff() {
  switched_car_controls.for_each([this](int slot) { carc[slot]->set_active(false); });
  scaled_car_controls.for_each([this](int slot) { carc[slot]->set_local_scale(0); });
  carc[removed_cue]->destroy();
  hud::show_pause(false);
}

void park::hand_over() {
  if (current_level() != walking_level) return;
  player[switched_off]->set_active(false);
  player[switched_on]->set_active(true);
  Object& person = *player[walker];
  walker_spot.put(person);
  person.set_active(true);
  player[also_on]->set_active(true);
  parc[minimap_slot]->get<controllers::Minimap>().target = person;
  Personon();
}

void park::Personon() {
  state().count = 1;
  for (const ObjectRef& each : parc) each->set_active(true);
  hud::show_pause(true);
  call_after(story_delay, &park::story);
}

void park::story() {
  if (current_level() != walking_level) return;
  player[panel]->set_active(true);
  call_after(story_seconds, &park::ok1);
}

void park::ok1() { player[panel]->set_local_scale(0); }

// The fade calls this as its last step, so none of it is left to run when the car is switched off.
void park::fade_ended() { object().set_active(false); }

}  // namespace game
