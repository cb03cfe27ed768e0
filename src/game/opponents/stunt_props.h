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

/// A mine on the trail: its light, its sign and its blast, which a level can show. It does nothing by itself.
class MineBomb final : public Behaviour {
 public:
  ObjectRef ui;
  Ref<Light> _light;
  ObjectRef Explosion;
};

}  // namespace game
