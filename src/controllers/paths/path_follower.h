#pragma once

#include "controllers/paths/polyline.h"
#include "engine/scene/behaviour.h"

namespace controllers {

struct PathSettings {
  float speed = 1.4f;  ///< Metres a second.
  bool looped = false;
  float start_distance = 0;             ///< Metres along the path.
  float acceleration = 4, braking = 9;  ///< Metres a second, each second.
  /// It faces along the chord that reaches this far behind and ahead: half a car's wheelbase. At 0 it never turns.
  float heading_span = 0.6f;
};

/// Moves its object along world positions, from the moment it is enabled.
class PathFollower final : public Behaviour {
 public:
  explicit PathFollower(std::vector<Vec3> waypoints, const PathSettings& settings = {})
      : settings(settings), path_(std::move(waypoints), settings.looped), travelled_(settings.start_distance) {}

  void on_start() override;
  void on_update() override;

  /// Eases to a stop, and goes on after `seconds`; at 0 it waits for resume(). Called from a waypoint's message, it
  /// stops dead on that waypoint.
  void pause(float seconds = 0);
  void resume() { pause_left_ = 0; }
  bool is_paused() const { return pause_left_ > 0; }
  bool has_finished() const { return !path_.looped() && travelled_ >= path_.length(); }

  /// Metres a second.
  float current_speed() const { return speed_; }
  /// Metres along the path, within the present lap.
  float travelled() const { return travelled_; }
  const Polyline& path() const { return path_; }

  PathSettings settings;
  /// Sent on reaching the waypoint of the same index. There may be fewer than waypoints.
  std::vector<Message> messages;

 private:
  void pass_waypoints();
  void place();

  Polyline path_;
  float travelled_, speed_ = 0, pause_left_ = 0;
  size_t next_waypoint_ = 0;
};

}  // namespace controllers
