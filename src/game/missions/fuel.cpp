/*
 * Drains the tank of a fuelled vehicle as it drives and refills it, for coins, at a pump. Both
 * behaviours look up the chosen vehicle in one table and share `fuelamount`, where 1 is a full
 * tank; a vehicle without a row neither burns fuel nor can buy it. At a pump, the trigger
 * callbacks set or clear `fuelpark`, `on_update` fills the bar, and `FuelBuy` leads through `off`
 * and `onn` or, on refusal, through `outofmoney`. Both ways end in `reopen_after`, which allows
 * the next purchase.
 */
#include "game/missions/fuel.h"

#include "controllers/car/car.h"
#include "engine/animation/animation.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"
#include "game/core/progress_store.h"

namespace game {
namespace {

struct FuelledKind {
  int carsno;
  float burns_above_kmh;
  int model;
  int needed;  ///< The balance that the pump asks to see.
  int price;   ///< What it charges.
};
// A pump never takes more than there is: the rickshaw's would let 50 coins pay a charge of 70.
constexpr FuelledKind fuelled_kinds[] = {{0, 10, 0, 70, 50}, {2, 7, 1, 100, 100}, {3, 10, 2, 70, 70}};

const FuelledKind* chosen_kind() {
  if (state().vehicle_list == showroom_cars) return nullptr;
  return row_where(fuelled_kinds, [](const FuelledKind& kind) { return kind.carsno == state().carsno; });
}

}  // namespace

void fuel::on_update() {
  const FuelledKind* kind = chosen_kind();
  if (kind && game_clock().delta() > 0 && object().get<controllers::Car>().speed() > kind->burns_above_kmh) {
    // The burn is per frame, not per second: with the default `speed` it is 0.005 * 0.02 = 0.0001,
    // so 10,000 driven frames empty a full tank. The `delta` test above keeps a stopped clock from
    // burning any.
    state().fuelamount -= speed * 0.02f;
    filling->get<ClippedSprite>().clip_to_width(state().fuelamount);
  }
  // `fuelend` makes the loss start once; without it, each later frame with an empty tank would
  // schedule another `lose_level`.
  if (state().fuelamount <= 0 && !state().fuelend) controlof();
}

void fuel::controlof() {
  constexpr SlotSet scaled{brake, throttle, 5, 6}, switched{7, 8};
  const SlotSet steering = state().i == arrow_steering ? SlotSet{left_arrow, right_arrow} : SlotSet{wheel};
  level_controller().put_away(controls, scaled + steering, switched);
  hud::show(false);
  state().b_IsTimeEnable = false;
  state().gameover = state().fuelend = true;
  call_after(0.25f, lose_level);
}

int Fuelanimation::price() { return chosen_kind() ? chosen_kind()->price : 0; }

void Fuelanimation::on_start() {
  if (const FuelledKind* kind = chosen_kind()) cars[kind->model]->set_active(true);
}

void Fuelanimation::on_trigger_stay(Collider& other) {
  if (other.tag() != "fuel" || !chosen_kind()) return;
  fuleobj = other.object();
  fuelpark = true;
}

// Driving off early forfeits the progress: the bar starts from 0 at the next pump.
void Fuelanimation::on_trigger_exit(Collider& other) {
  if (other.tag() != "fuel") return;
  reset_bar();
  hud::allow_pause(true);
}

void Fuelanimation::on_update() {
  // A level that is lost at the pump stays lost, and one that is paused is not restarted behind its dialog.
  if (!fuelpark || state().gameover || state().time || state().pause) return;
  bar->set_active(true);
  hud::allow_pause(false);
  // At the default 0.2 per second the bar is full after 5 seconds.
  state().fueling += speed * game_clock().delta();
  fillingbar->get<ClippedSprite>().clip_to_width(state().fueling);
  if (state().fueling < 1 || first) return;

  debug_log("jj2");
  fuleobj->set_active(false);
  hold_body(object());
  // Blocks a further purchase until `reopen_after` clears it, even if the vehicle reaches another
  // pump and fills the bar there.
  first = true;
  reset_bar();
  FuelBuy();
}

void Fuelanimation::FuelBuy() {
  if (!chosen_kind()) return;
  // The balance must reach `needed`, not just the price: for `carsno` 0, 60 coins would cover the
  // price of 50 but are refused because 70 are needed. The `&&` leaves the coins untouched in that
  // case.
  if (coins::balance() >= chosen_kind()->needed && coins::spend(price())) return off();
  hud::show(false);
  controls[out_of_money_panel]->set_local_scale(1);
  call_after(2, &Fuelanimation::outofmoney);
}

void Fuelanimation::off() {
  show_controls(false);
  state().b_IsTimeEnable = false;
  fuelani->set_active(true);
  fuelani->get<Animation>().play();
  fuelbar->get<ClippedSprite>().clip_to_width(1);
  state().fuelamount = 1;
  call_after(refuel_seconds, &Fuelanimation::onn);
}

void Fuelanimation::onn() {
  show_controls(true);
  state().b_IsTimeEnable = true;
  fuelani->set_active(false);
  release_body(object());
  reopen_after(30);
}

void Fuelanimation::outofmoney() {
  controls[out_of_money_panel]->set_local_scale(0);
  release_body(object());
  hud::show(true);
  reopen_after(10);
}

void Fuelanimation::reset_bar() {
  fuelpark = false;
  state().fueling = 0;
  fillingbar->get<ClippedSprite>().clip_to_width(0);
  bar->set_active(false);
}

void Fuelanimation::show_controls(bool shown) {
  constexpr SlotSet scaled{brake, throttle, 5, 11}, switched{6, 8, 10};
  const SlotSet steering = state().i == arrow_steering ? SlotSet{left_arrow, right_arrow} : SlotSet{wheel};
  controls.set_scale(scaled + steering, shown ? 1 : 0);
  controls.set_active(switched, shown);
  // This slot comes back only in levels 9 to 12; hiding switches it off in every level.
  controls[late_level_control]->set_active(shown && current_level() >= 9 && current_level() <= 12);
  hud::show(shown);
}

// Counted from the end of the scene or the refusal, so a pump is out of use for 4.5 + 30 seconds
// after a purchase and 2 + 10 after a refusal.
void Fuelanimation::reopen_after(float seconds) {
  // By then the vehicle may have stood at another pump.
  call_after(seconds, [this, pump = fuleobj] {
    first = false;
    pump->set_active(true);
  });
}

}  // namespace game
