#include "game/opponents/bridge.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

void Bridg::on_start() {
  for (Object* plank : object().children()) BrigdePart.push_back(*plank);
}

void Bridg::on_trigger_enter(Collider& other) {
  if (other.tag() == "myCar") start_routine(DestroyBridge());
}

Routine Bridg::DestroyBridge() {
  timer = plank_seconds;
  while (!BrigdePart.empty()) {
    BrigdePart.front()->get<Rigidbody>().set_kinematic(false);
    co_await wait_seconds(timer);
    // A collider takes up its kind when it comes on, so it goes off for the change.
    auto& board = BrigdePart.front()->get<BoxCollider>();
    board.set_enabled(false);
    board.is_trigger = true;
    board.set_enabled(true);
    if (BrigdePart.size() >= 2) BrigdePart.erase(BrigdePart.begin());
  }
}

void Bridg::wait() { waring->set_active(false); }

}  // namespace game
