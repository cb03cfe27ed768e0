/*
 * Predicts whether a traffic car and the player will meet where the route enters a street. It
 * samples the route ahead, works out when the player reaches each sample, and tries each car's
 * path over the distances it could have driven by then. The first meeting found decides the side.
 */
#include "game/scenery/crossing_watch.h"

#include "controllers/paths/path_follower.h"
#include "controllers/roads/lane.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace game {
namespace {

constexpr float traffic_speed = 10;
/// Nearer than this in space and time counts as a meeting.
constexpr float meeting_metres = 3, meeting_seconds = 1.8f;
constexpr float foresight_metres = 17;

}  // namespace

void CrossingWatch::on_update() {
  // Looking is done on every fourth frame; in between, danger() gives the last answer.
  if (game_clock().frame() % 4 == 0) danger_ = look();
}

float CrossingWatch::distance_to_street(Vec3 position) const {
  const controllers::RoadGraph::Nearest nearest = roads_.nearest(position);
  const controllers::RoadGraph::Road& road = roads_.roads()[size_t(nearest.road)];
  // With a street 8 m wide, 3 m from its line gives 3 - 4 = -1, in the street. Any other kind of
  // road gives a positive distance, so look() reports no danger there.
  return road.kind == controllers::RoadGraph::Kind::street ? nearest.distance - road.width / 2 : foresight_metres;
}

CrossingWatch::Danger CrossingWatch::look() const {
  const std::vector<Vec3>& route = guide_->route();
  if (route.empty() || distance_to_street(controllers::point_along(route, 4.5f)) > 0) return Danger::none;

  for (const ObjectRef car : scene().find_all_tagged("TrafficCar")) {
    const auto& follower = car->parent()->get<controllers::PathFollower>();
    for (float ahead = 0; ahead < foresight_metres; ahead += 1.5f) {
      const Vec3 point = controllers::point_along(route, ahead);
      const float arrival = ahead / speed_;
      // A cheap test before the path is walked. At 1.5 m/s a sample 3 m ahead is reached in 2 s,
      // so cars beyond (2 + 1.8) * 10 + 3 = 41 m are passed over.
      if (flat_distance(car->position(), point) > (arrival + meeting_seconds) * traffic_speed + meeting_metres)
        continue;
      // A car that is slow or standing now may be anywhere up to where full speed would take it.
      const float least = std::max(0.f, arrival - meeting_seconds) * follower.current_speed();
      for (float driven = least; driven < (arrival + meeting_seconds) * traffic_speed; driven += meeting_metres) {
        if (flat_distance(follower.path().at(follower.travelled() + driven), point) > meeting_metres) continue;
        return glm::dot(car->position() - object().position(), object().right()) < 0 ? Danger::from_left
                                                                                     : Danger::from_right;
      }
    }
  }
  return Danger::none;
}

}  // namespace game
