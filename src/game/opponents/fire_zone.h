#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace engine {
class Collider;
}

namespace game {
using namespace engine;

/// On the player's vehicle: riding into a "fire" volume sets it alight, takes the controls away and loses the level
/// a few seconds later.
class fires final : public Behaviour {
 public:
  static constexpr float burns_for = 5;  ///< Seconds to the game-over dialog.
  static constexpr float grace = 7;      ///< Seconds added to the countdown, so that it cannot run out first.
  static constexpr int control_slots = 4;

  void on_start() override;
  void on_update() override;
  void on_trigger_enter(Collider& other) override;
  void wait();

  Slots fir;  ///< The flames of indicator variant 1 and 2.
  Slots controls;
  ObjectRef timer;  ///< Has the countdown's AudioSource.
  bool check = false, check1 = false;

 private:
  bool burning_ = false;
};

}  // namespace game
