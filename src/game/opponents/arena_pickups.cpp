/*
 * Runs the arena's pickups and the ammunition readouts. active() shows a pickup of a random family
 * at a random spot, disable() hides it, and each schedules the other; on_trigger_enter() hands out
 * the refill when one is touched. `no` and that family's index remember the offer between these
 * calls. remainshoot works apart from this cycle: it shows the shots left and declares the game
 * over when they run out.
 */
#include "game/opponents/arena_pickups.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_mesh.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/level_steps.h"
#include "game/opponents/arena_weapons.h"

namespace game {

const Refill& refill_for_level(int level) {
  const int row = arena_row(level);
  const Refill* refill = row_where(refills, [row](const Refill& r) { return r.row == row; });
  // A level whose row has no refill raises an error instead of quietly giving nothing.
  if (!refill) throw_missing(formatted("a refill for level {}", level));
  return *refill;
}

void weaponcollect::on_start() { call_after(first_offer, &weaponcollect::active); }

void weaponcollect::on_update() {
  GameManager& record = state();
  shoottext->get<TextMesh>().text = std::to_string(record.shoot);
  missiletext->get<TextMesh>().text = std::to_string(record.missile);
  // `check` holds until active() clears it, so a bar that stays low brings out one health pickup
  // rather than a new one on every update.
  if (filling->get<Image>().fill_amount() < low_health && !check) {
    check = true;
    heal = chance().range(0, 3);
    Object& spot = *health[heal];
    spot.set_active(true);
    spot.get<AudioSource>().play();
    call_after(low_health_offer_seconds, &weaponcollect::disable);
  }
  // `check4` makes this run once each time the shots run out; picking up bullets clears it.
  // `check5` does the same for missiles.
  if (record.shoot == 0 && !check4) {
    record.fireempty = false;
    shootbtn->set_active(false);
    check4 = true;
  }
  if (record.missile == 0 && !check5) {
    missilebtn->set_active(false);
    record.missempty = false;
    check5 = true;
  }
}

void weaponcollect::on_trigger_enter(Collider& other) {
  if (object().tag() != "Collect") return;
  GameManager& record = state();
  const std::string& tag = other.tag();
  // `check1` to `check3` let each family be taken once until active() clears them, so a second
  // trigger contact with the same pickup adds nothing.
  if (tag == "collectbullet" && !check1) {
    check4 = false;
    check1 = true;
    record.fireempty = true;
    shootbtn->set_active(true);
    // Adds to what is left: 4 shots and a refill of 10 would make 14.
    record.shoot += refill_for_level(current_level()).shots;
  } else if (tag == "collectmissile" && !check2) {
    check5 = false;
    record.missempty = true;
    missilebtn->set_active(true);
    check2 = true;
    record.missile += refill_for_level(current_level()).missiles;
  } else if (tag == "Playerhealth" && !check3) {
    check3 = true;
    filling->get<Image>().set_fill_amount(1);
  } else {
    // Anything else touched, or a family already taken, must not reach taken(), which would hide
    // it and schedule another offer.
    return;
  }
  taken(other.object());
}

void weaponcollect::taken(Object& pickup) {
  object().get<AudioSource>().play();
  pickup.set_active(false);
  call_after(between_offers, &weaponcollect::active);
}

const Slots& weaponcollect::spots(int family) const {
  return family == missiles ? missile : family == bullets ? fire : health;
}

int& weaponcollect::index(int family) { return family == missiles ? mis : family == bullets ? fir : heal; }

Object& weaponcollect::offered(Family family) const {
  // Repeats the mapping of index(), which is not const and cannot be called here. The two and
  // spots() have to agree, or the wrong spot is shown or hidden.
  return *spots(family)[family == missiles ? mis : family == bullets ? fir : heal];
}

void weaponcollect::active() {
  check = check1 = check2 = check3 = false;
  // The family is drawn first because it selects which index the second draw fills. Both are kept
  // so that disable() finds the same spot again.
  no = chance().range(0, 3);
  index(no) = chance().range(0, 3);
  Object& spot = offered(Family(no));
  spot.set_active(true);
  spot.get<AudioSource>().play();
  call_after(offer_seconds, &weaponcollect::disable);
}

void weaponcollect::disable() {
  offered(Family(no)).set_active(false);
  call_after(between_offers, &weaponcollect::active);
}

void remainshoot::on_update() {
  const int shots = state().shoot;
  TextMesh& text = shoot->get<TextMesh>();
  // Padded to two digits, so 7 reads "07". It is written before the test below, so the final "00"
  // shows as well.
  text.text = formatted("{:02}", shots);
  if (shots <= 0) {
    // While `time` is set the loss is put off, not dropped: `lost_` stays false and the next
    // update tests again. Once `lost_` is set, the dialog is not opened a second time.
    if (lost_ || state().gamewin || state().time) return;
    lost_ = true;
    state().gameover = true;
    level_controller().ShowGameOverDialog();
    return;
  }
  text.color = shots > warn_at ? colors::white : colors::red;
}

}  // namespace game
