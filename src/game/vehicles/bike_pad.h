#pragma once

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// On each of the five buttons of the bike pad, whose object name is its role: "Forward", "Shift", "Backward",
/// "Left" or "Right". A press raises the button's input and a release lowers it, at `sensitivity` a second, and the
/// input drives both bikes. Steering goes back to straight only once both steering buttons are nearly let go.
class Controller_bike_qib final : public Behaviour {
 public:
  static constexpr float shift_above = 0.3f, steer_above = 0.2f, let_go_below = 0.1f;

  void on_pointer_down(Vec2) override { pressing_ = true; }
  void on_pointer_up(Vec2) override { pressing_ = false; }
  void on_update() override;

  ObjectRef PLAYER, PLAYER1;  ///< The two bikes. Where a level has one, it is both.
  ObjectRef shift;            ///< Not used.
  float input = 0;            ///< 0..1
  float sensitivity = 5;      ///< Of the input, each second.

 private:
  bool pressing_ = false;
  bool steer_bool_ = false;  ///< A steering button is past its threshold.
  bool valL_ = false, valR_ = false;
};

}  // namespace game
