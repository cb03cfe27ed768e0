#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace engine {
class Collider;
}

namespace game {
using namespace engine;

/// On the player's vehicle: a boost pad ("force") shoves it along its heading when it crosses the pad close to one of
/// the four main headings, a solid "force" pad knocks it sideways, and a "slow" pad slows the whole game for a moment.
class force final : public Behaviour {
 public:
  /// Newtons, given once. They suit a body of about 1000 kg: 16 m/s along, 0.8 m/s across.
  static constexpr float boost = 800000, side_push = 40000;
  /// The slow-motion pad's time scale, and the game seconds it lasts (3.5 s of real time).
  static constexpr float slow_scale = 0.1f, slow_seconds = 0.35f;

  /// Headings in degrees, bounds included, at which a boost pad pushes.
  struct Band {
    float from, to;
  };
  static constexpr std::array<Band, 5> boost_bands{{{350, 360}, {0, 10}, {80, 100}, {170, 190}, {260, 280}}};
  static bool boosts_at(float heading);

  void on_collision_enter(const Collision& collision) override;
  void on_trigger_enter(Collider& other) override;
  /// Ends the slow motion; at level 1 it also sets the vehicle level on its heading.
  void wait();
};

/// On the player's vehicle: an airborne section. Its start pads ("force", "force2") take the vehicle's weight away
/// and set it spinning about this object's forward axis under a stunt view; its end pads ("force1", "force3") give
/// the weight back.
class freez final : public Behaviour {
 public:
  static constexpr float spin_torque = 15000;  ///< Newton metres for one frame.
  static constexpr float landing_mass = 1000;  ///< Kilograms.

  void on_trigger_enter(Collider& other) override;
  /// Puts the stunt view away.
  void wait();
  /// A flight that misses its end pad still comes down: the weight comes back once the body touches something
  /// solid after `settle_seconds` aloft, or after `longest_flight` seconds, longer than any gap could need.
  void on_collision_enter(const Collision& collision) override;
  void on_physics_step() override;

  static constexpr float settle_seconds = 0.5f, longest_flight = 4;
  static constexpr float flight_drag = 0.05f;  ///< The angular drag while aloft, so that the spin lasts.

  ObjectRef player;  ///< Has a Rigidbody.
  ObjectRef camer;
  ObjectRef coll, coll1, coll2, coll3;
  Slots use;  ///< 0 shows during the first section, 1 during the second.

 private:
  void take_off(Object& shown, int used);
  void land();
  /// Lands without the end pad's part in it.
  void come_down();
  bool airborne() const { return took_off_ >= 0; }

  double took_off_ = -1;     ///< Game time of the take-off, negative on the ground.
  float grounded_drag_ = 0;  ///< The body's angular drag before the take-off.
  int used_ = 0;             ///< The section flown.
};

}  // namespace game
