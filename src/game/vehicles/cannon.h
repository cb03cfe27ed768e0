#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// Shells in still air.
namespace ballistics {
/// The velocity that takes a shell from `from` to `to` in `seconds`.
Vec3 velocity_to_reach(Vec3 from, Vec3 to, float seconds);
/// The lower of the two elevations, in degrees above level, at which a shell leaving at `speed` reaches a point
/// `distance` away and `rise` higher; none when that is out of its reach.
std::optional<float> elevation_to_reach(float distance, float rise, float speed);
/// Seconds until a shell at that elevation has gone `distance` over the ground.
float flight_seconds(float distance, float elevation, float speed);
/// Where to aim at something: the middle of its collider, which for a boat is above the water.
Vec3 aim_point(const Object& target);
}  // namespace ballistics

/// The boat's cannon, worked by held keys that turn and raise it, and a key that fires. Its aim help takes over the
/// aim of a target that lies near it, leading a moving one, so that a player has only to turn towards a ship.
class Cannon final : public Behaviour {
 public:
  struct Settings {
    float muzzle_speed = 70;                ///< Metres a second.
    float turn_rate = 50, raise_rate = 20;  ///< Degrees a second while a key is held.
    float lowest = -8, highest = 35;        ///< Elevations, in degrees.
    float reach = 150;                      ///< Metres: a target further off is out of range.
    float help_degrees = 16;                ///< Of the turn: within it a target is locked.
    float help_rate = 80;                   ///< Degrees a second at which the help swings the aim.
    float reload = 1.2f;                    ///< Seconds between shots.
  };

  void on_start() override;
  void on_update() override;

  void turn_left() { turning_ = -1; }
  void turn_right() { turning_ = 1; }
  void stop_turning() { turning_ = 0; }
  void raise() { raising_ = 1; }
  void lower() { raising_ = -1; }
  void stop_raising() { raising_ = 0; }
  /// Fires a shell, once it is loaded.
  void shoot();

  bool loaded() const { return reload_left_ <= 0; }
  /// The target that the aim help holds; empty when none.
  ObjectRef locked() const { return locked_; }
  /// The turn, in -180..180 degrees, that faces the nearest target within reach, whichever way it lies; none when
  /// no target is within reach.
  std::optional<float> turn_to_nearest() const;
  /// Within reach of its shells.
  bool can_reach(const Object& target) const;
  /// Degrees, to the right of the mount's heading, and above level.
  float turn() const { return turn_; }
  float elevation() const { return elevation_; }

  ObjectRef turret;   ///< Turns about its local Y.
  ObjectRef barrel;   ///< Rises about its local X.
  ObjectRef muzzle;   ///< Where shells leave, facing the way they go.
  std::string shell;  ///< The template of a shell, which has a Rigidbody.
  std::string flash;  ///< Made at the muzzle as it fires; empty for none.
  std::vector<std::string> target_tags{"Projectile", "Projectile1"};
  Settings settings;

 private:
  struct Aim {
    float turn, elevation;
  };
  /// The live target whose aim lies least far from the cannon's, and how far, within `most` degrees.
  std::pair<ObjectRef, float> nearest(float most) const;
  void lock_nearest();
  std::optional<Aim> aim_at(Object& target) const;
  void place_joints();

  float turn_ = 0, elevation_ = 5;
  float turning_ = 0, raising_ = 0;
  float reload_left_ = 0;
  ObjectRef locked_;
  Vec3 locked_last_{0};  ///< Where the locked target was a frame ago, for its velocity.
  Vec3 locked_velocity_{0};
};

}  // namespace game
