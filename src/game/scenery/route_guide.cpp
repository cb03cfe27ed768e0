/*
 * Keeps a route from the player to the live goal and moves the guide's object along it. Each frame
 * drops the points already passed, plans again if needed, and then places the object. The minimap
 * gets a new copy only when the route has changed. Every plan ends with at least one point, which
 * the code reading the route's ends relies on.
 */
#include "game/scenery/route_guide.h"

#include "controllers/boat/boat.h"
#include "controllers/car/car.h"
#include "controllers/roads/lane.h"
#include "engine/time/clock.h"

namespace game {
namespace {

/// Afloat, even a car that can float is led straight over the water, where the goal gives no way.
bool is_afloat(const Object& vehicle) {
  const auto* hull = vehicle.try_get<controllers::Boat>();
  return hull && hull->is_afloat();
}

/// This near, the goal is in plain sight and is pointed at, even if it has been overshot.
float plain_sight_of(const Goal& goal) { return goal.look_ahead * 0.6f; }

template <class Iterator>
Iterator nearest_point(Iterator first, Iterator last, Vec3 position) {
  return std::min_element(first, last,
                          [=](Vec3 a, Vec3 b) { return flat_distance(a, position) < flat_distance(b, position); });
}

}  // namespace

void RouteGuide::on_update() {
  const Ref<Goal> goal = first_live<Goal>();
  // Stored before the early return, so a goal that goes away and comes back counts as new.
  const bool goal_is_new = std::exchange(goal_, goal) != goal;
  if (!goal || !player_->body()) {
    route_.clear();
    minimap->route.clear();
    return;
  }
  const controllers::Pose pose{player_->object().position(), player_->object().heading()};
  const size_t points_before = route_.size();
  drop_passed_points(pose.position);
  // has_strayed comes last because it reads the route's ends and must not see an empty route. A
  // new goal does not wait for next_plan_.
  const bool replans = goal_is_new || route_.empty() || (game_clock().now() >= next_plan_ && has_strayed(pose));
  if (replans) plan(pose);
  if (replans || route_.size() != points_before) minimap->route = route_;

  const Vec3 end = goal->object().position();
  // With the default look_ahead of 26, plain sight begins at 15.6 metres.
  const bool is_direct =
      (player_->is_walking() && goal->way.empty()) || flat_distance(pose.position, end) < plain_sight_of(*goal);
  object().set_position(is_direct ? end : controllers::point_along(route_, goal->look_ahead));
}

void RouteGuide::drop_passed_points(Vec3 position) {
  // Searching only the first eight points keeps a route that later returns near the player from
  // being cut short. The nearest point itself stays, so this never empties a route.
  const auto window = route_.begin() + long(std::min<size_t>(route_.size(), 8));
  route_.erase(route_.begin(), nearest_point(route_.begin(), window, position));
}

bool RouteGuide::has_strayed(const controllers::Pose& pose) const {
  if (!player_->is_driving()) return true;
  if (flat_distance(pose.position, route_.back()) < plain_sight_of(*goal_)) return false;
  const Vec3 onwards = normalize_or(controllers::point_along(route_, 4) - route_.front(), pose.forward());
  // A dot product below -0.4 means heading more than about 114 degrees away from the route.
  return flat_distance(pose.position, route_.front()) > 11 || glm::dot(onwards, pose.forward()) < -0.4f;
}

void RouteGuide::plan(const controllers::Pose& pose) {
  next_plan_ = game_clock().now() + 0.5;
  const Object& goal = goal_->object();
  route_.clear();
  if (const std::vector<Vec3>& way = goal_->way; !way.empty()) {
    route_.assign(nearest_point(way.begin(), way.end(), pose.position), way.end());
  } else if (const auto* car = player_->body()->try_get<controllers::Car>(); car && !is_afloat(*player_->body())) {
    route_ = roads_.route(pose, goal.position(), goal.heading(), {.turning_radius = car->turning_radius() + 1});
  }
  // Covers walkers, boats, cars afloat and a road search that found nothing.
  if (route_.empty()) route_ = controllers::lane_along({{pose.position, 0}, {goal.position(), 0}}, 0, false);
  if (route_.empty()) route_ = {goal.position()};
}

}  // namespace game
