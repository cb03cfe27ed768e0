#include "content/campaigns/race/keeping_clear.h"

#include <algorithm>

#include "controllers/bike/bike.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/opponents/bike_race.h"

namespace content::race {
namespace {

/// The rider of either kind on a bike, or none.
const game::RaceRider* rider_of(const Object& bike) {
  if (const auto* first = bike.try_get<game::bikeAI1>()) return first;
  return bike.try_get<game::bikeAIv2>();
}

}  // namespace

float KeepingClear::off_the_lane(Vec3 position, Vec3 right) const {
  size_t nearest = 0;
  for (size_t i = 1; i < lane.size(); ++i) {
    if (flat_distance(lane[i], position) < flat_distance(lane[nearest], position)) nearest = i;
  }
  return lane.empty() ? 0 : glm::dot(flat(position - lane[nearest]), right);
}

bool KeepingClear::slows_for_a_corner(float speed) const {
  const game::RaceRider& rider = *rider_of(object());
  const auto& bike = object().get<controllers::Bike>();
  if (speed <= corner_pace) return false;
  if (rider.check_direction && bike.steering != 0) return true;
  const game::AIpts::Shared& course = game::AIpts::shared();
  if (rider.index < 0 || rider.index >= course.size) return false;
  // Slow by the time it comes within reach of the waypoint, where it turns.
  const float to_the_turn = glm::distance(object().position(), course.AI_points[size_t(rider.index)]->position()) -
                            rider.distanceFindFromPoint;
  const float braking = bike.settings().braking;
  return to_the_turn < (speed * speed - corner_pace * corner_pace) / (2 * braking);
}

void KeepingClear::on_update() {
  const float seconds = game_clock().delta();
  auto& bike = object().get<controllers::Bike>();
  bike.backward_throttle = 0;
  if (seconds == 0 || !rider_of(object())) return;

  const Vec3 ahead = normalize_or(flat(object().forward()), z_axis), right = right_of(ahead);
  const float speed = glm::dot(object().get<Rigidbody>().velocity(), ahead);
  if (slows_for_a_corner(speed)) bike.backward_throttle = -1;
  // The nearest slower bike ahead that lies across its path.
  const Object* in_the_way = nullptr;
  float nearest = least_look + std::max(speed, 0.f) * look_seconds, beside = 0, its_speed = 0;
  for (const ObjectRef& other : bikes) {
    if (!other || &*other == &object()) continue;
    const Vec3 offset = flat(other->position() - object().position());
    const float along = glm::dot(offset, ahead), across = glm::dot(offset, right);
    const float pace = glm::dot(other->get<Rigidbody>().velocity(), ahead);
    if (along <= 0 || along >= nearest || std::abs(across) >= passing_gap || pace > speed - closing) continue;
    in_the_way = &*other;
    nearest = along;
    beside = across;
    its_speed = pace;
  }
  if (!in_the_way || bike.backward_throttle < 0) return;

  // Away from the side the other bike lies on, or the other way where the road gives out or a bike rides alongside.
  const float off = off_the_lane(object().position(), right);
  const auto has_room = [&](float side) {
    if (side < 0 ? off <= -most_left : off >= most_right) return false;
    return std::none_of(bikes.begin(), bikes.end(), [&](const ObjectRef& other) {
      if (!other || &*other == &object()) return false;
      const Vec3 offset = flat(other->position() - object().position());
      const float across = glm::dot(offset, right) * side;
      return std::abs(glm::dot(offset, ahead)) < alongside && across > 0 && across < passing_gap;
    });
  };
  float side = beside > 0 ? -1.f : 1.f;
  if (!has_room(side)) side = -side;
  if (has_room(side)) {
    object().set_position(object().position() + right * (side * aside_speed * seconds));
    return;
  }
  // Hemmed in: it brakes, but only down to the other's pace, and never so far as to back.
  constexpr float least_speed = 1;  ///< Metres a second.
  if (speed > std::max(its_speed, least_speed)) bike.backward_throttle = -1;
}

}  // namespace content::race
