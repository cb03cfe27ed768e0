/*
 * Each frame picks a goal, the target before any waypoint, and writes the car's whole input from
 * it. Two timers choose between driving at the goal and backing away; while the backing timer
 * runs, no stuck time builds up. Without a goal the car brakes.
 */
#include "controllers/car/computer_driver.h"

#include "engine/time/clock.h"

namespace controllers {
namespace {

constexpr float stuck_kmh = 2;
constexpr float sharp_turn_kmh = 16;

}  // namespace

void ComputerDriver::on_update() {
  const std::optional<Vec3> goal = choose_goal();
  if (!goal) {
    car_->input = {.brake = 1};
    return;
  }
  const float seconds = game_clock().delta();
  backing_ -= seconds;
  stuck_ = backing_ <= 0 && car_->speed() < stuck_kmh ? stuck_ + seconds : 0;
  if (stuck_ > settings.patience_seconds) backing_ = settings.backing_seconds;
  if (target && settings.recoil_seconds > 0 && backing_ <= 0 &&
      flat_distance(object().position(), *goal) < settings.contact_distance) {
    backing_ = settings.recoil_seconds;
  }
  // In reverse the opposite lock swings the nose towards the goal.
  car_->input = backing_ > 0 ? CarInput{.throttle = -1, .steer = -std::copysign(1.f, car_->steer_towards(*goal))}
                             : drive_towards(*goal);
}

void ComputerDriver::liveness_changed() {
  if (!is_live() && car_) car_->input = {};
}

std::optional<Vec3> ComputerDriver::choose_goal() {
  if (target) return target->position();
  // The count of tries ends the search when a looping route has all its waypoints within reach.
  for (size_t tried = 0; tried < waypoints.size() && next_waypoint < waypoints.size(); ++tried) {
    if (flat_distance(object().position(), waypoints[next_waypoint]) > settings.reach) return waypoints[next_waypoint];
    if (++next_waypoint == waypoints.size() && settings.loops) next_waypoint = 0;
  }
  return {};
}

CarInput ComputerDriver::drive_towards(Vec3 goal) const {
  const float bearing = std::abs(heading_of(object().to_local(goal)));
  // A goal 30 degrees off is halfway from 10 to 50, so the defaults give 30.5 km/h.
  const float wanted = glm::mix(settings.cruising_speed, std::min(sharp_turn_kmh, settings.cruising_speed),
                                fraction_between(10, 50, bearing));
  const float shortfall = wanted - car_->forward_speed();
  // Up to 3 km/h too fast it only coasts; the brake then grows and is full at 11.
  return {
      .throttle = clamp01(shortfall / 3), .brake = clamp01((-shortfall - 3) / 8), .steer = car_->steer_towards(goal)};
}

}  // namespace controllers
