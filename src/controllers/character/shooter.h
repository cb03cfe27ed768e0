#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"

namespace controllers {
using namespace engine;

class Walker;

enum class Locomotion {
  free_movement,  ///< It faces the way it goes, and turns to its target only while it fires.
  strafing,       ///< While it has a target it keeps facing it, whichever way the stick moves it.
};

struct ShooterSettings {
  float range = 32;          ///< Metres from the walker; what lies further off is never aimed at.
  float help_degrees = 32;   ///< Either side of the view's centre, within which the aim help takes a target.
  float interval = 0.3f;     ///< Seconds between shots while the trigger is held.
  float shot_speed = 90;     ///< Metres a second.
  float raised_seconds = 2;  ///< That the gun stays raised after a shot, when it is not always raised.
  float aim_height = 1.2f;   ///< Above a target's origin when it has no collider of its own: the chest.
  float rifle_pitch = -84;   ///< Of the arms, degrees about X, while they hold the gun up.
};

/// The gun of a Walker on its object. Its aim help serves thumbs: a shot goes at the target that lies nearest the
/// middle of the view, within a wide cone and range and in plain sight, so that a player has only to look towards
/// an enemy. Targets are the objects with one of `target_tags` that have an enabled collider of their own. Switching
/// the component off lowers the gun and stops it firing. It keeps the walker's current health, which whatever hurts
/// it writes directly; it has no rules of its own about it.
class Shooter final : public Behaviour {
 public:
  void on_start() override;
  void on_update() override;
  void on_late_update() override;

  /// The fire button: a shot at once if the gun is ready, and more for as long as it is held.
  void pull_trigger();
  void release_trigger() { trigger_held_ = false; }

  /// The gun is up: always, or while firing and a moment after.
  bool is_aiming() const { return enabled() && (always_aim || trigger_held_ || raised_left_ > 0); }
  /// What a shot now would go at; empty when it would go straight ahead.
  ObjectRef target() const { return target_; }
  /// Where a shot at this object aims.
  Vec3 aim_point(const Object& target) const;

  /// The index of the point whose direction from `eye` lies least far from `view`, within `help_degrees` of it and
  /// within `range` of `from`; none when no point is.
  static std::optional<size_t> nearest_to_view(Vec3 eye, Vec3 view, Vec3 from, const std::vector<Vec3>& points,
                                               const ShooterSettings& settings);

  static constexpr float full_health = 100;

  float health = full_health;  ///< Current health. Written directly.
  bool always_aim = false;
  Locomotion locomotion = Locomotion::free_movement;
  std::vector<std::string> target_tags{"Enemy"};
  std::string shot;               ///< The template of a shot, which has a Shot.
  std::string flash;              ///< Made at the muzzle as it fires; empty for none.
  ObjectRef muzzle;               ///< Where shots leave: the end of the gun, which the figure carries.
  ObjectRef right_arm, left_arm;  ///< Raised to hold the gun while aiming.
  Ref<AudioSource> report;        ///< Played at each shot; may be empty.
  ShooterSettings settings;

 private:
  void liveness_changed() override;
  void choose_target();
  bool in_sight(const Object& target) const;
  void fire();

  Ref<Walker> walker_;
  ObjectRef target_;
  float reload_left_ = 0, raised_left_ = 0;
  bool trigger_held_ = false;
};

}  // namespace controllers
