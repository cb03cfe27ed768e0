#pragma once

#include "engine/animation/animation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"

namespace controllers {
using namespace engine;

/// The state of the controls on foot. The HUD writes it each frame.
struct WalkerControls {
  Vec2 stick{0};  ///< +Y is away from the main camera and +X to its right; at length 1 the walker runs.
};

/// It outlives scenes and engines: a new game starts by assigning `{}`.
WalkerControls& walker_controls();

struct WalkerSettings {
  float run_speed = 4.5f;   ///< Metres a second.
  float acceleration = 24;  ///< Metres a second, each second.
  float turn_rate = 13;     ///< Per second.
  float radius = 0.35f, height = 1.75f;
  float step_height = 0.35f;
  float lowest_height = -4;  ///< Fallen below this, it is put back on the last ground it stood on.
};

/// The player on foot, with its origin at the feet. It gives its object a body, a capsule and a camera framing, and
/// sets "Speed" (metres a second) and "Runing" on the Animator of the object or of a child, if there is one.
class Walker final : public Behaviour {
 public:
  explicit Walker(const WalkerSettings& settings = {}) : settings(settings) {}

  void on_start() override;
  void on_physics_step() override;
  void on_update() override;

  /// km/h, never negative.
  float speed() const { return glm::length(flat(body_->velocity())) * kmh_per_metre_a_second; }

  Rigidbody& body() const { return *body_; }

  WalkerSettings settings;
  bool player_control = true;
  /// While set, the walker turns to this heading, in degrees, whichever way it moves.
  std::optional<float> facing;

 private:
  void attached() override;
  void liveness_changed() override;
  Vec3 wanted_velocity() const;
  /// The upward velocity that keeps the feet on the ground; none in the air.
  std::optional<float> follow_ground();

  Ref<Rigidbody> body_;
  Ref<Animator> animator_;
  Vec3 footing_{0}, earlier_footing_{0};
};

}  // namespace controllers
