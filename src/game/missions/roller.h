#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// On the crusher's hopper: takes in each rock (tag "roller") that falls into it; the twentieth completes the level.
class roller final : public Behaviour {
 public:
  static constexpr int rocks_to_win = 20;
  static constexpr int control_slots = 7;
  static constexpr SlotSet scaled_controls = SlotSet::range(0, 4), switched_controls{5, 6};
  static constexpr float win_bonus = 5, end_delay = 0.5f;

  void on_collision_enter(const Collision& collision) override;
  void on_trigger_enter(Collider& other) override;

  void wait();

  int i = 0;  ///< Rocks taken in.
  Slots controls;
  ObjectRef map;

 private:
  void take(Object& rock);
};

}  // namespace game
