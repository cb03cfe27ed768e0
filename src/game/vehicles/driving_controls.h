#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "engine/ui/levers.h"

namespace game {
using namespace engine;

/// Switches between arrows, wheel and tilt. Exactly one is on and only its control shows, and that follows
/// GameManager::i whoever sets it.
class controlsawitch final : public Behaviour {
 public:
  enum Slot { arrows_sign, analogue_sign, left_arrow, right_arrow, wheel, untilted_sign };

  void on_late_update() override;

  void leftr();
  void street();
  void Title();
  /// Arrows, wheel, tilt, and round again.
  void next_mode();

  Slots controls;

 private:
  void switch_to(int mode);

  int shown_mode_ = 0;
};

/// The gear lever: drive at the top, neutral in the middle, reverse at the bottom.
class grea final : public Behaviour {
 public:
  enum Slot { reverse_pedal, forward_pedal, lever };
  enum Gear { neutral, drive, reverse };
  static constexpr int car_slots = 4;

  void on_start() override;

  /// Applies the lever's position.
  void down();
  void up() {}
  void btn() {}
  void enginoff() {}

  Slots cars;  ///< By vehicle choice.
  Slots controls;
};

class HornPLay final : public Behaviour {
 public:
  void SoundPLay();

  Slots vehicles;  ///< The first has the horn's AudioSource.
};

/// Hands the state of the on-screen controls to the car and the walker, each frame.
class ControlReader final : public Behaviour {
 public:
  void on_update() override;

  Ref<Control> throttle, reverse, brake, left, right;
  Ref<SteeringWheel> wheel;
  Ref<Stick> stick;
};

}  // namespace game
