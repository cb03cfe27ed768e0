/*
 * Moves an object along a polyline and sends a message at each waypoint that has one. Every frame
 * settles the speed, advances the distance, lets pass_waypoints() correct it and only then places
 * the object.
 */
#include "controllers/paths/path_follower.h"

#include <limits>

#include "engine/time/clock.h"

namespace controllers {

// A looped start distance is brought into one lap: -3 on a 10 m loop becomes 7. Waypoints before
// the start are skipped unsent, but one exactly there is still reached.
void PathFollower::on_start() {
  if (path_.size() == 0) throw_missing("a path without waypoints");
  if (path_.looped() && path_.length() > 0) travelled_ -= std::floor(travelled_ / path_.length()) * path_.length();
  while (next_waypoint_ < path_.size() && path_.distance_of(next_waypoint_) < travelled_) ++next_waypoint_;
  place();
}

void PathFollower::on_update() {
  const float seconds = game_clock().delta();
  pause_left_ = std::max(0.f, pause_left_ - seconds);
  const float wanted = is_paused() ? 0 : settings.speed;
  speed_ = move_towards(speed_, wanted, (wanted > speed_ ? settings.acceleration : settings.braking) * seconds);
  if (!path_.looped()) speed_ = std::min(speed_, speed_to_stop_within(path_.length() - travelled_, settings.braking));
  // On a loop of no length, pass_waypoints() would go round for ever.
  if (speed_ * seconds == 0 || path_.length() == 0) return;

  travelled_ += speed_ * seconds;
  pass_waypoints();
  place();
}

void PathFollower::pause(float seconds) {
  // Infinity stays infinite as on_update() counts it down, so only resume() or another pause()
  // ends it.
  pause_left_ = seconds > 0 ? seconds : std::numeric_limits<float>::infinity();
}

void PathFollower::pass_waypoints() {
  while (next_waypoint_ < path_.size() && path_.distance_of(next_waypoint_) <= travelled_) {
    const size_t reached = next_waypoint_++;
    // The last point of a loop is its first again, so it only takes off the lap; the message goes
    // out as waypoint 0 is passed next.
    if (path_.looped() && next_waypoint_ == path_.size()) {
      travelled_ -= path_.length();
      next_waypoint_ = 0;
    } else if (reached < messages.size()) {
      const bool was_paused = is_paused();
      messages[reached].send();
      // Only a pause begun by this message stops it dead; one already easing to a stop rolls on.
      if (was_paused || !is_paused()) continue;
      travelled_ = path_.distance_of(reached);
      speed_ = 0;
    }
  }
}

void PathFollower::place() {
  object().set_position(path_.at(travelled_));
  const Vec3 direction = path_.direction_at(travelled_, settings.heading_span);
  if (flat(direction) != Vec3{0}) object().set_rotation(glm::angleAxis(std::atan2(direction.x, direction.z), y_axis));
}

}  // namespace controllers
