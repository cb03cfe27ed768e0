#pragma once

#include "engine/scene/slots.h"
#include "game/missions/screen_fade.h"

namespace game {
using namespace engine;

/// On the dump truck's tip button: raises the body in two stages, spills the load into a heap, and then, behind a
/// short fade, hands the level over to its next vehicle with that vehicle's camera, minimap and controls. Levels 2
/// and 11 have one layout of it, levels 3 and 12 another, which also moves the level to its second stage. Anywhere
/// else the button only raises the body.
class damperdust final : public FadingBehaviour {
 public:
  static constexpr int control_slots = 14;
  /// Of `controls`.
  enum Slot { first_stage, second_stage, load, tip_button, heap = 9 };
  static constexpr float tip_rate = 15;  ///< Degrees a second.
  static constexpr float first_stage_angle = -75, second_stage_angle = -60;

  damperdust();

  void dust();
  void dust1();
  void dust2();
  void dust3();
  void lifterun();

  Slots controls;
  ObjectRef car, cam, map, stop, stop1, dus, su1;
  ObjectRef particles;  ///< Has the dust ParticleSystem.

 private:
  /// 2 and 11 share a layout, and 3 and 12.
  static int layout();
  void hand_over() override;
  void fade_ended() override;

  bool fading_ = false;  ///< The hand-over has begun: the level leaves this truck once.
};

}  // namespace game
