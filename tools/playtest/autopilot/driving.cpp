/*
 * Drives a car or bike along the guide's route to its goal. Each frame picks a point ahead to
 * steer at and takes the lower of two speeds, one for the route's bends and end and one for the
 * traffic on it. CarHands turns both into touches. Two timers that last between frames decide when
 * to give up going forward and back out instead.
 */
#include "controllers/paths/path_follower.h"
#include "controllers/roads/lane.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/scenery/route_guide.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/autopilot/car_hands.h"

namespace playtest {
namespace {

using controllers::Car;
using controllers::speed_to_stop_within;

// In metres. Traffic farther off is ignored, while bends are looked for up to twice as far.
constexpr float sight = 45;
constexpr float manoeuvring_speed = 3.5f;

/// The speed from which every bend in sight, and the end of the route, can still be taken at that pace.
float speed_for_route(const std::vector<Vec3>& route, Vec3 position, const DrivingPace& pace) {
  const float calm_braking = pace.braking, calm_cornering = pace.cornering;
  float speed = pace.top, distance = 0;
  for (size_t i = 1; i < route.size() && distance < sight * 2; ++i) {
    // The first leg is measured from the vehicle itself, which may have left the route's first
    // point behind.
    const Vec3 from = i == 1 ? position : route[i - 1];
    distance += flat_distance(from, route[i]);
    if (i + 1 == route.size()) return std::min(speed, speed_to_stop_within(distance - 0.5f, calm_braking));
    const Vec3 in = route[i] - route[i - 1], out = route[i + 1] - route[i];
    const float bend = std::abs(glm::radians(turn_between(heading_of(in), heading_of(out))));
    if (bend < 0.05f) continue;
    // Length over angle gives the radius: 10 metres after a bend of half a radian make 20. The
    // floor of 5 keeps short, sharp corners from bringing the speed to almost nothing.
    const float radius = std::max(5.f, glm::length(out) / bend);
    // Adds to the square of the cornering speed what braking can take off before the bend, less 4
    // metres in hand. With radius 20, distance 24 and both rates 4.5, that is the root of 90 +
    // 180, about 16.4 m/s.
    speed = std::min(speed, std::sqrt(calm_cornering * radius + 2 * calm_braking * std::max(0.f, distance - 4)));
  }
  // A route of one point has no legs, so the car stops by that point. The route must not be empty.
  return route.size() > 1 ? speed : speed_to_stop_within(flat_distance(position, route.back()) - 0.8f, calm_braking);
}

/// The speed that keeps clear of the traffic on the route.
float speed_for_traffic(const std::vector<Vec3>& route, const Object& vehicle, const DrivingPace& pace) {
  const float calm_braking = pace.braking;
  const Vec3 size = vehicle.get<BoxCollider>().size;
  float speed = pace.top;
  for (const ObjectRef other : scene().find_all_tagged("TrafficCar")) {
    const Vec3 offset = other->position() - vehicle.position();
    if (glm::length(offset) > sight || glm::dot(offset, vehicle.forward()) < 0) continue;
    const float its_speed = other->parent()->get<controllers::PathFollower>().current_speed();
    const Vec3 tail = other->position() - other->forward() * 2.f, nose = other->position() + other->forward() * 2.f;
    float distance = 0;
    for (size_t i = 1; i < route.size() && distance < sight; ++i) {
      const Vec3 step = route[i] - route[i - 1];
      distance += glm::length(step);
      // Skips points still under the vehicle's own front half, and those that the other car leaves
      // free. A vehicle 2 metres wide needs 2.2 metres from its middle.
      if (distance < size.z / 2 ||
          flat_distance(controllers::nearest_on_segment(tail, nose, route[i]), route[i]) > size.x / 2 + 1.2f)
        continue;
      // Only the part of its speed along the route counts. A car coming the other way gives 0, and
      // is treated as an obstacle that stands still.
      const float going_our_way = std::max(0.f, its_speed * glm::dot(other->forward(), glm::normalize(step)));
      speed = std::min(speed, going_our_way * 0.8f + speed_to_stop_within(distance - size.z / 2 - 1.5f, calm_braking));
      break;
    }
  }
  return speed;
}

/// Follows the guide's route, stops on its goal, and backs out of whatever holds it up.
class Driving final : public Skill {
 public:
  Driving(game::SteeringMode steering, const DrivingPace& pace) : controls_(steering), pace_(pace) {}

  bool act(Hands& hands) override {
    const Ref<game::RouteGuide> guide = first_live<game::RouteGuide>();
    if (!showing_driving_controls() || !guide->goal()) return false;
    const Object& vehicle = *first_live<game::Player>()->body();
    // A wreck, which the camera follows after a loss, drives nowhere.
    const Car* found = vehicle.try_get<Car>();
    if (!found) return false;
    const Car& car = *found;
    const std::vector<Vec3>& route = guide->route();
    const float speed = car.speed() / kmh_per_metre_a_second;

    const Object& goal = guide->goal()->object();
    // Looks farther ahead at speed and with a wide turning circle: a radius of 5 metres at 10 m/s
    // gives 7.5 metres.
    const float look_ahead = 2.5f + car.turning_radius() * 0.3f + speed * 0.35f;
    Vec3 aim = controllers::point_along(route, look_ahead);
    // Near the end the aim moves on past the goal, the way the goal faces, so that the car lines
    // up with it instead of turning about a point beneath it.
    if (aim == route.back()) aim += goal.forward() * std::max(0.f, look_ahead - flat_distance(vehicle.position(), aim));
    const float steer = car.steer_towards(aim);

    const bool is_waiting_at_goal = find("WaitingBar") && flat_distance(vehicle.position(), goal.position()) < 2.5f;
    const bool has_overshot =
        route.size() <= 2 && glm::dot(goal.position() - vehicle.position(), vehicle.forward()) < 0;
    // While the bar is showing, a car that has slightly overshot stays where it is. Clearing the
    // timers keeps the wait from counting as being stuck.
    if (is_waiting_at_goal || (has_overshot && find("WaitingBar"))) {
      standing_seconds_ = backing_seconds_ = 0;
      controls_.drive(hands, car, 0, 0);
    } else if (backs_out(speed, has_overshot)) {
      // In reverse the opposite lock swings the nose towards the aim.
      controls_.drive(hands, car, -steer, -manoeuvring_speed);
    } else {
      controls_.drive(
          hands, car, steer,
          std::min(speed_for_route(route, vehicle.position(), pace_), speed_for_traffic(route, vehicle, pace_)));
    }
    return true;
  }

 private:
  bool backs_out(float speed, bool has_overshot) {
    constexpr float patience = 2.5f, backing = 2.2f;
    backing_seconds_ -= game_clock().delta();
    // Standing is not counted while backing, or the slow start of the reverse would add to it.
    standing_seconds_ = speed < 0.5f && backing_seconds_ <= 0 ? standing_seconds_ + game_clock().delta() : 0;
    // Standing for over 2.5 seconds starts 2.2 seconds of backing. An overshot goal starts it at
    // once, and again each time it runs out, until the goal is ahead.
    if (standing_seconds_ > patience || (has_overshot && backing_seconds_ <= 0)) backing_seconds_ = backing;
    return backing_seconds_ > 0;
  }

  CarHands controls_;
  DrivingPace pace_;
  float standing_seconds_ = 0, backing_seconds_ = 0;
};

}  // namespace

std::unique_ptr<Skill> driving(game::SteeringMode steering, const DrivingPace& pace) {
  return std::make_unique<Driving>(steering, pace);
}

}  // namespace playtest
