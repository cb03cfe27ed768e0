#pragma once

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// On the pedal crank: turns it about its X axis, without end, at a pace set by the bike's speed every half second.
/// Below a crawl it stands still.
class LoopRotate_X final : public Behaviour {
 public:
  static constexpr float standing_below = 0.3f;  ///< km/h
  static constexpr float whole_turn = 108000;    ///< Degrees of the endless tween.
  static constexpr float own_pace = 200;         ///< Degrees a second, up to 10 km/h.

  void on_start() override;
  void on_update() override;

  /// Sets the pace for the speed, and calls itself again half a second later.
  void rotate_round();
  /// Degrees a second, for a bike speed in km/h.
  static float pace_at(float kmh);

  float speed = 0;  ///< km/h, of the bike.
};

/// On a bicycle: gives its crank a LoopRotate_X and keeps it told of the bike's speed.
class bicycle_p_control final : public Behaviour {
 public:
  void on_start() override;
  void on_update() override;

  ObjectRef pedal;  ///< The crank.
};

/// On a pedal plate that hangs on a crank: every fifth frame, puts it back to a fixed roll in the frame that the crank
/// turns in (the crank's parent), so that it stays flat under the foot whichever way the crank turns it and the bike
/// heads.
class pedal_straight final : public Behaviour {
 public:
  static constexpr float plate_roll = -178.826f;
  static constexpr int frames_between = 5;

  void on_update() override;

 private:
  int i_ = 0;
};

}  // namespace game
