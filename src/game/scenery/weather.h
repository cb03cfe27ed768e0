#pragma once

#include <array>

#include "engine/render/sky.h"
#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// The cycle of day, night and rain. Each of day and night is dry and wet by turns. The scene needs a live Skybox.
class daynightrain final : public Behaviour {
 public:
  enum SkySlot { clear_day, rainy_day, clear_night, rainy_night };

  void on_start() override;
  /// Changes to the next period.
  void wait();

  std::array<Sky, 4> skyboxes;  ///< By SkySlot.
  ObjectRef rain;               ///< Active while it rains.
  ObjectRef cam;                ///< If it is switched off when rain is due, the cycle ends.
};

}  // namespace game
