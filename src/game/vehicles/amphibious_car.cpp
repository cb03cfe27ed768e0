/*
 * Switches a car between its land and water looks, pays for coins, and drives a propeller with
 * spray. Trigger contacts set the shared water flag and the pedal handlers set the shared
 * direction flags; the propeller reads them in each update, together with the car's speed.
 */
#include "game/vehicles/amphibious_car.h"

#include "controllers/car/car.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/core/progress_store.h"

namespace game {
namespace {

constexpr SlotSet water_set = SlotSet::range(floatingcar::water_set_first, floatingcar::water_set_first + 3);
constexpr SlotSet land_set = SlotSet::range(floatingcar::land_set_first, floatingcar::land_set_first + 3);
constexpr SlotSet all_spray = SlotSet::range(0, 3);

}  // namespace

void floatingcar::on_start() {
  state().water = state().forwrad = state().backward = false;
  check = false;
}

void floatingcar::on_update() {
  // The propeller's update does nothing out of the water, so spray still on at landing is put out
  // here.
  if (!state().water || object().get<controllers::Car>().speed() < spray_speed) particles.switch_off(all_spray);
}

void floatingcar::on_trigger_enter(Collider& other) {
  if (other.tag() == "water") return set_afloat(true);
  if (other.tag() == "point" && !check) {
    debug_log("hhh");
    // Stays up until ok() runs a second later, so further contacts in that time earn nothing. A
    // coin without a sound still pays.
    check = true;
    if (auto* chime = other.object().try_get<AudioSource>()) chime->play();
    coins::earn(coin_dollars);
    call_after(coin_guard_seconds, &floatingcar::ok);
    return;
  }
  set_afloat(false);
}

void floatingcar::on_trigger_stay(Collider& other) { set_afloat(other.tag() == "water"); }

// The flags hold the last direction pressed: letting go changes nothing, since forwadup() is
// empty.
void floatingcar::forwaddown() {
  state().forwrad = true;
  state().backward = false;
}

void floatingcar::backdown() {
  state().forwrad = false;
  state().backward = true;
}

void floatingcar::set_afloat(bool afloat) {
  state().water = afloat;
  cartryes.set_active(water_set, afloat);
  cartryes.set_active(land_set, !afloat);
}

void yroatation::on_update() {
  speed = player->get<controllers::Car>().speed();
  const GameManager& record = state();
  if (speed > floatingcar::spray_speed && record.water && (record.forwrad || record.backward)) {
    // The speed serves directly as degrees per frame: 30 km/h turns it by 30, or by -30 in
    // reverse.
    object().rotate(x_axis * (record.forwrad ? speed : -speed));
    particles.switch_on(all_spray);
  } else if (speed < floatingcar::spray_speed && record.water) {
    particles.switch_off(all_spray);
  }
}

}  // namespace game
