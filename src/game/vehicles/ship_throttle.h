#pragma once

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// The boat's throttle lever: a slider that stays between slow astern and full ahead, and starts at stop.
class shipconrols final : public Behaviour {
 public:
  static constexpr float slow_astern = 0.1f, stop = 0.35f, full_ahead = 0.75f;
  /// Within this of stop, the lever is at stop: a notch that a thumb can find.
  static constexpr float notch = 0.03f;

  void on_start() override;

  /// Keeps the lever within its travel; bound to its changes.
  void Forwad();
  /// The throttle, -1 (slow astern, which is the boat's full astern) to 1, that a lever position stands for.
  static float throttle_at(float value);
  /// The throttle that the lever stands at.
  float throttle() const;

  ObjectRef slid;  ///< Carries the Slider.
  ObjectRef car, car1;
};

}  // namespace game
