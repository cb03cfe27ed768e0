#pragma once

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// On the creature: it runs at `Target`, and once it reaches the player ("myCar") it holds it, attacks and loses the
/// level a second later.
class attack final : public Behaviour {
 public:
  static constexpr float run_speed = 3;  ///< Metres a second.
  static constexpr float kills_after = 1;

  void on_start() override;
  void on_physics_step() override;
  void on_collision_enter(const Collision& collision) override;
  void wait();

  ObjectRef Target;
  float speed = run_speed;
  bool check = false;  ///< It has caught the player.
};

}  // namespace game
