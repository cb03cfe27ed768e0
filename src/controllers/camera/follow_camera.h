#pragma once

#include "engine/physics/raycast.h"
#include "engine/scene/behaviour.h"

namespace controllers {
using namespace engine;

/// Where a follow camera stands to show something, in metres from that object's origin.
struct Framing {
  float distance = 7.5f;
  float height = 3.6f;
  float top = 1.6f;      ///< The subject's own height.
  float look_ahead = 7;  ///< The camera aims at `top`'s half, this far ahead.
  /// How far the camera may rise above `height` to look down over a wall that hides the subject, before it swings
  /// round or closes in.
  float climb = 0;
  /// On a leash the camera is pulled along instead of swinging behind, which suits a stick that steers relative to it.
  bool on_leash = false;

  /// High enough to see the road over the roof of a vehicle of this size.
  static Framing of_vehicle(Vec3 size);
  static Framing of_walker() {
    return {.distance = 5.5f, .height = 3.1f, .top = 1.8f, .look_ahead = 3, .climb = 7, .on_leash = true};
  }
};

/// Tells follow cameras how to frame its object. Without one, a target is taken for a small car.
class CameraSubject final : public Component {
 public:
  explicit CameraSubject(const Framing& framing) : framing(framing) {}

  Framing framing;
};

struct FollowCameraSettings {
  float swing_rate = 3.2f;      ///< How fast it comes round behind the target, per second.
  float rise_rate = 5;          ///< How fast it follows the target up and down.
  float wall_clearance = 0.8f;  ///< Metres.
  float stretch = 0.008f;       ///< It falls back by this share of its distance for each metre a second.
};

/// Keeps its object behind a target and out of walls. A new target, or one that has jumped, is cut to at once.
class FollowCamera final : public Behaviour, public Listed<FollowCamera> {
 public:
  enum class Mode { chase, high, close };

  explicit FollowCamera(const FollowCameraSettings& settings = {}) : Listed(this), settings(settings) {}

  void on_late_update() override;

  Mode mode() const { return mode_; }
  void next_mode();
  /// Goes straight to its place behind the target.
  void snap();

  FollowCameraSettings settings;
  /// While there is none the camera stays where it is.
  ObjectRef target;
  /// Metres behind the target; 0 leaves it to the target's framing.
  float distance = 0;
  /// What the target is after, if anything: within its framing's climb the camera rises to see that over walls too.
  ObjectRef focus;

 private:
  /// Behind and above the target, in the present mode.
  Vec2 wanted_offset() const;
  void swing(Vec3 position, float seconds);
  /// The least turn, in degrees, from which no wall hides the target.
  float turn_to_clear_view() const;
  /// The least rise within the framing's climb from which no wall hides the target, if there is one.
  std::optional<float> rise_to_clear_view() const;
  void place(float seconds);
  /// Closes in when a wall is in the way, and backs out again.
  void keep_in_sight(float seconds);
  bool can_fly_to(Vec3 place) const;
  /// Just above the target, and where the camera would be if there were no walls.
  Vec3 pivot() const { return anchor_ + y_axis * (framing_.top + 0.3f); }
  Vec3 eye(float heading, float lift) const {
    return anchor_ - direction_of(heading) * offset_.x + y_axis * (offset_.y + lift);
  }
  Vec3 eye(float heading) const { return eye(heading, lift_); }
  Vec3 place_at_share() const;
  std::optional<RayHit> wall_in_the_way(float heading) const { return wall_in_the_way(heading, lift_); }
  std::optional<RayHit> wall_in_the_way(float heading, float lift) const;

  Mode mode_ = Mode::chase;
  ObjectRef followed_;
  Framing framing_;
  Vec3 anchor_{0};  ///< The target's position, with its bouncing smoothed away.
  Vec2 offset_{0};
  float heading_ = 0, speed_ = 0, sidestep_ = 0, seconds_hidden_ = 0;
  float lift_ = 0;   ///< Metres above the framing's height, over a wall.
  float dodge_ = 0;  ///< Degrees a second, away from a wall.
  float share_ = 1;  ///< Of the way from the pivot to the eye that walls leave it.
};

}  // namespace controllers
