#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
struct Collision;
}

namespace controllers {
using namespace engine;

/// What a shot can hurt, on the object that it strikes. It is told once for each shot that strikes it.
class ShotTarget {
 public:
  virtual void struck_by(Object& shot) = 0;

 protected:
  ~ShotTarget() = default;
};

/// A bullet, a shell or a missile. However fast it goes, it looks along the way that it goes in each physics step, so
/// that it passes through nothing thin between two steps, a walker's capsule or a car's side; what it meets first is
/// struck, once. A strike is told to a ShotTarget on what was struck, and as a collision to the shot's own behaviours
/// (those of one that flies as a body hear of its real contacts from the engine instead). Then the shot bursts and
/// goes. One that meets nothing is taken away after its lifetime, even while it homes.
class Shot final : public Behaviour {
 public:
  void on_start() override;
  void on_physics_step() override;
  void on_collision_enter(const Collision& hit) override;

  /// True the first time only: the shot is then spent, bursts and goes.
  bool spend();
  bool spent() const { return spent_; }

  /// Metres a second. A shot with a velocity flies by itself, straight and without gravity; one without is moved by
  /// its body or by whoever steers it, and looks back along the way that it went.
  Vec3 velocity{0};
  float lifetime = 3;  ///< Seconds.
  float linger = 0;    ///< Seconds that it stays, hidden, after a strike, for the delayed calls of its behaviours.
  ObjectRef shooter;   ///< Neither it nor its body is ever struck; may be empty.
  std::string burst;   ///< A template made where it strikes; none when empty.

 private:
  void strike(Object& struck, Collider* collider, Vec3 point, Vec3 normal);
  bool is_shooters(const Object& object) const;

  Vec3 last_{0};
  bool spent_ = false;
};

}  // namespace controllers
