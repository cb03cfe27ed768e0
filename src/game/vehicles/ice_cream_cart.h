#pragma once

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// On the ice-cream cart, "ice cram cycle": moves and turns it while its buttons are held.
class CapsuleManController1 final : public Behaviour {
 public:
  static constexpr float travel_speed = 2;  ///< Metres a second.
  static constexpr float degrees_per_frame = 0.8f;

  void on_update() override;

  void movedown() { move1 = true; }
  void moveup() { move1 = false; }
  void leftdown();
  void leftup();
  void rightdown();
  void rightup();
  void stop() { stop1 = true; }

  float speed = 200;    ///< Of the wheels in a turn, in degrees a second.
  float speed1 = 0.1f;  ///< Metres a second, as last set.
  bool move1 = false, left1 = false, right1 = false, stop1 = false;

 private:
  void turn(float side);
};

/// Marks the rider; it has no behaviour.
class CapsuleManController final : public Behaviour {};

/// On the player: reaching the level's arrival trigger ends levels 3 to 7 with their cut-scene, and level 8 at once.
class characterCollider final : public Behaviour {
 public:
  static constexpr int first_level = 3, last_level = 8;

  void on_trigger_enter(Collider& other) override;
};

}  // namespace game
