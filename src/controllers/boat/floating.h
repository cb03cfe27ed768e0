#pragma once

#include "engine/scene/behaviour.h"

namespace controllers {
using namespace engine;

/// Rises, falls and tilts with the sea's swell under it, about where it was put within its parent, which sets where
/// it is on the map and which way it faces: a buoy, a ring, a passing boat.
class Floating final : public Behaviour {
 public:
  void on_start() override { rest_ = object().local_position(); }
  void on_update() override;

  float swell = 1;  ///< The share of the sea's swell that it rides.
  float tilt = 1;   ///< The share of the water's slope that it leans with; a long hull leans less.

 private:
  Vec3 rest_{0};
};

}  // namespace controllers
