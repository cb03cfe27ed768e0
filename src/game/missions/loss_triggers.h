#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// Loses the level when its body touches the ground tagged "road": once, and again after each Continue.
class gameover final : public Behaviour {
 public:
  static constexpr int control_slots = 16;
  static constexpr SlotSet scaled_controls = SlotSet::range(0, 4), switched_controls = SlotSet::range(5, 15);

  void on_collision_enter(const Collision& collision) override;

  void offcontrols();
  /// Shows the game-over dialog at once.
  void fire();

  Slots controls;
};

/// Loses the level when its body hits a car of the traffic, unless the level is already over.
class gameoverTrigger final : public Behaviour {
 public:
  void on_collision_enter(const Collision& collision) override;
};

}  // namespace game
