#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace engine {
struct Collision;
}

namespace game {
using namespace engine;

/// On an enemy car that follows a waypoint path, tagged "Enemy": each knock from the player's car, which it knows by
/// the tag "Player", drains its bar, and the knock that empties it wrecks the car: it stops burning on its path, is
/// counted as a kill, and goes a few seconds later.
class carai final : public Behaviour {
 public:
  static constexpr float knock = 0.25f;
  static constexpr float removal_delay = 5;
  static constexpr int wheel_slots = 4;

  void on_start() override { ok = false; }
  void on_collision_enter(const Collision& hit) override;

  ObjectRef fill;    ///< Has the bar's Image.
  ObjectRef health;  ///< Holds the bar; hidden at the wreck.
  ObjectRef fire;    ///< Shown at the wreck.
  Slots trye;        ///< The wheels, whose tweens turn them.
  bool ok = false;   ///< Wrecked.
};

}  // namespace game
