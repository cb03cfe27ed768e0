#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Light;
}

namespace game {
using namespace engine;

/// Puts `cars` back at its place on the trail, on the frame after its own object hits a "drmp" reset post.
class resetpos final : public Behaviour {
 public:
  /// In the parent of `cars`, which a level chooses so that this lands on its trail.
  static constexpr Vec3 place{-733.1417f, -56.12883f, -386.946f}, turned{-90, -90, -90};

  void on_collision_enter(const Collision& collision) override;
  void on_update() override;

  ObjectRef cars;
  bool check = false;  ///< A reset is due.
};

/// Spins its body about the vertical when it touches a "jump" ramp.
class newhadel final : public Behaviour {
 public:
  static constexpr float spin = 20;  ///< Radians a second.

  void on_collision_enter(const Collision& collision) override;
};

/// A mine on the trail, on an object with a trigger volume: its light blinks, a second on and a second off. It goes
/// off once, when the player's vehicle ("myCar") meets its volume: the blast shows where it lay and its sign goes, and
/// the mine itself is taken away at the end of the frame. What the blast does to the vehicle is the volume's tag's.
class MineBomb final : public Behaviour {
 public:
  void on_start() override;
  void on_trigger_enter(Collider& other) override;

  ObjectRef ui;  ///< Its warning sign.
  Ref<Light> _light;
  ObjectRef Explosion;  ///< Switched off until the blast; not below the mine.
};

}  // namespace game
