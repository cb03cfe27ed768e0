#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "engine/ui/text_mesh.h"

namespace game {
using namespace engine;

/// Runs the countdown and shows it. In its last 15 s the display pulses, blinks and ticks.
class TimeHandler final : public Behaviour {
 public:
  static constexpr float resting_scale = 2.5f;

  /// Seconds as the display shows them.
  static std::string clock_text(float seconds);

  void on_update() override;

  Ref<TextMesh> timer;  ///< Its object also has the tick's AudioSource and a Blinktext.
  ObjectRef time;       ///< What pulses.

 private:
  void expire();
  void calm_down();
  void raise_alarm();
  Routine blinkEffect();

  bool check = false;  ///< The alarm is on.
};

/// On the player's vehicle: collects the time pick-ups, each of which comes back 20 s later.
class timerincrease final : public Behaviour {
 public:
  void on_start() override;
  void on_trigger_enter(Collider& other) override;

  /// What each pick-up of this level adds.
  float bonus_seconds() const;

  Slots timers;  ///< The pick-ups "t1", "t2" and one of any other name.
  ObjectRef sound;

 private:
  int a = 0;  ///< Which bonus was drawn.
};

}  // namespace game
