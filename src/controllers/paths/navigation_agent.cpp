/*
 * Drives an object along a planned route, braking for whichever comes first, the route's end or
 * the stopping distance. on_update() plans when needed, then sets the speed, and only then moves
 * and turns the object.
 */
#include "controllers/paths/navigation_agent.h"

#include "engine/time/clock.h"

namespace controllers {
namespace {

constexpr float seconds_between_plans = 1.5f;
/// A destination that has moved less than this keeps its route.
constexpr float tolerated_drift = 4;
constexpr float heading_span = 1.5f, turn_rate = 10;

}  // namespace

void NavigationAgent::on_update() {
  if (!destination_) return;
  if (needs_plan()) plan();

  const float seconds = game_clock().delta();
  const float room = std::min(route_.length() - travelled_,
                              flat_distance(object().position(), *destination_) - settings.stopping_distance);
  // With 3 m of room and braking at 7, the speed is at most sqrt(2 * 7 * 3), about 6.5 m/s.
  speed_ = std::min(
      {speed_ + settings.acceleration * seconds, settings.speed, speed_to_stop_within(room, settings.braking)});
  // An empty route has no room and so no speed, which keeps route_.at() from being asked without
  // points.
  if (speed_ * seconds == 0) return;

  travelled_ += speed_ * seconds;
  object().set_position(route_.at(travelled_));
  const float heading = object().heading();
  const float turn = turn_between(heading, heading_of(route_.direction_at(travelled_, heading_span)));
  object().set_rotation(from_euler({0, heading + damp(0.f, turn, turn_rate, seconds), 0}));
}

// Drift is measured from the planned destination, not from last frame's, so slow movement adds up.
bool NavigationAgent::needs_plan() const {
  return !planned_for_ ||
         (game_clock().now() >= next_plan_ && flat_distance(*planned_for_, *destination_) > tolerated_drift);
}

void NavigationAgent::plan() {
  const Pose here{object().position(), object().heading()};
  std::vector<Vec3> points = roads_.route(here, *destination_, {}, settings.traveller);
  // The route begins in the lane, and the agent may stand beside it.
  if (!points.empty()) points.front() = here.position;
  route_ = Polyline(std::move(points), false);
  // Distances count from the new first point, where the agent stands. The speed is kept, so a new
  // plan causes no halt.
  travelled_ = 0;
  planned_for_ = destination_;
  next_plan_ = game_clock().now() + seconds_between_plans;
}

}  // namespace controllers
