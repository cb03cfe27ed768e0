#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// On the vehicle that pulls the fruit cart: each stop holds vehicle and cart for a while with the controls and the
/// countdown put away, shows what the stop loads or unloads, and then sends the player on or, at the last stop, wins.
class collectfruits final : public Behaviour {
 public:
  static constexpr float seconds_at_stop = 4.5f;
  static constexpr int control_slots = 7, point_slots = 48;
  static constexpr SlotSet large_controls{0, 1}, small_controls{2, 3};
  /// Further parts of the HUD, switched on again in this order.
  static constexpr int switched_controls[] = {4, 6, 5};
  static constexpr float large_scale = 1.25f;

  struct Arrival {
    int level;
    int arrowcount;  ///< -1: any.
    int shown;       ///< The `points` slot.
    bool last;
  };
  struct Release {
    int level;
    int arrowcount;   ///< -1: any.
    SlotSet off, on;  ///< Of `points`, switched in that order.
    int next;
  };
  /// Null where the level has no such stop.
  static const Arrival* arrival_at(int level, int arrowcount);
  static const Release* release_at(int level, int arrowcount);
  /// How many stops a level has.
  static int stops_of(int level);

  void on_trigger_enter(Collider& other) override;

  void wait1();
  void wait();

  Slots controls, points;
  ObjectRef cart;  ///< Has a Rigidbody.
};

}  // namespace game
