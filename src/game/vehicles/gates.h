#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// On the player's vehicle: slides the farm gate open and lifts the barriers of pick-up and drop points while the
/// vehicle is at them, closes them behind it, and sets how far its camera sees by zone.
class GateOpen final : public Behaviour {
 public:
  enum Slot { gate, pick_up_barrier, drop_barrier, camera, zone_object, slots };
  /// Local x of the gate, open and shut; degrees of the barriers, up and down.
  static constexpr float gate_open_x = -247.17f, gate_shut_x = -242.8f;
  static constexpr float pick_up_open = -45, pick_up_shut = -90, drop_open = 45, drop_shut = 0;
  static constexpr float far_view = 150, near_view = 75;

  void on_trigger_enter(Collider& other) override;
  void on_trigger_stay(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

  Slots gateobj;

 private:
  void set_view(float distance) const;
};

}  // namespace game
