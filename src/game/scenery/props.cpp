/*
 * Small independent scripts for triggers, collisions and object lifetime; in the contact handlers
 * the other object's tag decides what happens.
 */
#include "game/scenery/props.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/core/progress_store.h"

namespace game {

void addpoint::on_trigger_enter(Collider& other) {
  if (other.tag() != "point") return;
  debug_log("hhh");
  coins::earn(coin_value);
}

void active::on_trigger_enter(Collider& other) {
  if (other.tag() == "tavrin") other.object().set_active(false);
}

void collisionmove::on_collision_stay(const Collision& collision) {
  // Rounded, so that a gate that has snapped to 90 degrees is not read as a hair short of it.
  const auto yaw = [this] { return wrap_degrees(std::round(object().euler().y * 100) / 100); };
  const auto snap_to = [this](float degrees) { object().set_local_euler({0, degrees, 0}); };
  if (collision.other.tag() == "move") {
    // The second test reads the angle again, after any snap: a gate at 120 goes to 90 and stays
    // there, while one at 60 goes to 0.
    if (yaw() > 90) snap_to(90);
    if (yaw() < 90) snap_to(0);
  } else if (collision.other.tag() == "win") {
    // From 90 to 120 the gate is left alone; 60 goes to 90.
    if (yaw() < 90) {
      snap_to(90);
    } else if (yaw() > 120) {
      snap_to(0);
    }
  }
}

void objref::on_start() {
  const int vehicle = state().carsno;
  // Any other number leaves the button's target unchanged.
  if (vehicle >= 0 && vehicle <= 3) object().get<Button>().target = *players[vehicle];
}

void boas::on_update() {
  part->set_active(true);
  part->set_active(false);
}

void DeleteOverTime::on_start() {
  if (!deleteAfterChilderen) object().destroy(deleteAfter);
}

void DeleteOverTime::on_update() {
  if (deleteAfterChilderen && object().children().empty()) object().destroy();
}

}  // namespace game
