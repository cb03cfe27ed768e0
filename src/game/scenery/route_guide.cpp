#include "game/scenery/route_guide.h"

#include "controllers/car/car.h"
#include "controllers/roads/lane.h"
#include "engine/time/clock.h"

namespace game {
namespace {

constexpr float look_ahead = 26;
/// This near, the goal is in plain sight and is pointed at, even if it has been overshot.
constexpr float within_sight = 16;

}  // namespace

void RouteGuide::on_update() {
  const Ref<Goal> goal = first_live<Goal>();
  const bool goal_is_new = std::exchange(goal_, goal) != goal;
  if (!goal || !player_->body()) {
    route_.clear();
    minimap->route.clear();
    return;
  }
  const controllers::Pose pose{player_->object().position(), player_->object().heading()};
  const size_t points_before = route_.size();
  drop_passed_points(pose.position);
  const bool replans = goal_is_new || route_.empty() || (game_clock().now() >= next_plan_ && has_strayed(pose));
  if (replans) plan(pose);
  if (replans || route_.size() != points_before) minimap->route = route_;

  const Vec3 end = goal->object().position();
  const bool is_direct = !player_->is_driving() || flat_distance(pose.position, end) < within_sight;
  object().set_position(is_direct ? end : controllers::point_along(route_, look_ahead));
}

void RouteGuide::drop_passed_points(Vec3 position) {
  const auto window = route_.begin() + long(std::min<size_t>(route_.size(), 8));
  const auto nearer = [position](Vec3 a, Vec3 b) { return flat_distance(a, position) < flat_distance(b, position); };
  route_.erase(route_.begin(), std::min_element(route_.begin(), window, nearer));
}

bool RouteGuide::has_strayed(const controllers::Pose& pose) const {
  if (!player_->is_driving()) return true;
  if (flat_distance(pose.position, route_.back()) < within_sight) return false;
  const Vec3 onwards = normalize_or(controllers::point_along(route_, 4) - route_.front(), pose.forward());
  return flat_distance(pose.position, route_.front()) > 11 || glm::dot(onwards, pose.forward()) < -0.4f;
}

void RouteGuide::plan(const controllers::Pose& pose) {
  next_plan_ = game_clock().now() + 0.5;
  const Object& goal = goal_->object();
  route_.clear();
  if (const auto* car = player_->body()->try_get<controllers::Car>()) {
    route_ = roads_.route(pose, goal.position(), goal.heading(), {.turning_radius = car->turning_radius() + 1});
  }
  if (route_.empty()) route_ = controllers::lane_along({{pose.position, 0}, {goal.position(), 0}}, 0, false);
  if (route_.empty()) route_ = {goal.position()};
}

}  // namespace game
