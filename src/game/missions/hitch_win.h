#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// On "GamePlay": once the cart is hitched the level is won, the controls go and the camera closes in on the rig.
class controloff final : public Behaviour {
 public:
  static constexpr int control_slots = 7;
  static constexpr SlotSet scaled_controls = SlotSet::range(0, 3), switched_controls{4, 6};
  static constexpr int camera = 5;  ///< Has the FollowCamera.
  static constexpr float camera_distance = 4.5f, end_delay = 0.25f;

  void off();
  void wait();

  Slots controls;
};

}  // namespace game
