#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Collider;
}

namespace game {
using namespace engine;

/// On the chasing car, whose trigger volume the player's car enters: it drives while it moves, every knock on the
/// player's car, which it knows by the tag "myCar", drains the chase's health by how fast it came, and an empty bar
/// loses the level.
class PlayerHealth final : public Behaviour, public Listed<PlayerHealth> {
 public:
  PlayerHealth() : Listed(this) {}

  /// Drained at a knock, above and at or below `fast_kmh`, before `later_from` and from that level on.
  struct Drains {
    float fast, slow;
  };
  static constexpr float fast_kmh = 30;
  static constexpr int later_from = 8;
  static constexpr Drains early{0.2f, 0.1f}, later{0.125f, 0.0675f};

  static float drain_at(int level, float kmh);

  void on_update() override;
  void on_trigger_enter(Collider& other) override;

  ObjectRef bar;    ///< Has a ClippedSprite, as wide as the health.
  ObjectRef aicar;  ///< Has a Car and its ComputerDriver.
  float carspeed = 0;
};

}  // namespace game
