#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"

namespace controllers {
using namespace engine;

/// A bullet: it flies straight at its velocity, without gravity. A body this fast would pass through a walker's
/// capsule or a thin wall between two physics steps, so in each step it looks along the stretch that it is about to
/// fly instead, and what it meets there is told of as a collision to every behaviour of its object. Then it stops,
/// hidden, and is removed a moment later, so that the delayed calls of those behaviours still arrive. One that meets
/// nothing is removed after its lifetime.
class Shot final : public Behaviour {
 public:
  void on_start() override { object().destroy(lifetime); }
  void on_physics_step() override;

  bool spent() const { return spent_; }

  Vec3 velocity{0};         ///< Metres a second.
  float lifetime = 3;       ///< Seconds.
  float linger = 0.5f;      ///< Seconds that it stays, hidden, after a strike.
  Ref<Rigidbody> fired_by;  ///< Never struck; may be empty.

 private:
  void strike(Collider& collider, Vec3 point, Vec3 normal);

  bool spent_ = false;
};

}  // namespace controllers
