/*
 * Keeps cars and pedestrians clear of the player, and saves work on distant detail. A car turns
 * the free length of path ahead into a speed, while a pedestrian's model sidesteps; both measure
 * against the same RightOfWay footprint, stretched by its motion. Car checks and detail switching
 * are spread over frames, whereas sidesteps are worked out in every update.
 */
#include "game/scenery/street_life.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/scenery/props.h"

namespace game {
namespace {

/// What is looked at rarely is looked at in every nth frame, each thing in its turn.
constexpr uint64_t traffic_turns = 4, detail_turns = 12;
constexpr float traffic_sight = 26;

}  // namespace

void GiveWay::on_start() {
  follower_ = object().get<controllers::PathFollower>();
  // Kept apart because on_update() overwrites the setting, and this is the limit that the car
  // returns to on a free road.
  cruising_speed_ = follower_->settings.speed;
  // Cars at different places start from different counts, which spreads their checks: from 8 the
  // first comes in the fourth update, from 13 in the third.
  turn_ = uint64_t(follower_->travelled());
}

void GiveWay::on_update() {
  if (++turn_ % traffic_turns != 0) return;
  constexpr float gentle_braking = 4.5f;
  follower_->settings.speed =
      std::min(cruising_speed_, controllers::speed_to_stop_within(clear_road(), gentle_braking));
}

float GiveWay::clear_road() const {
  const controllers::Polyline& path = follower_->path();
  const float here = follower_->travelled();
  float clear = traffic_sight;
  if (leader) {
    constexpr float queue_spacing = 8;
    // Adding the length keeps the gap positive across the path's seam: on a 200 m loop, a leader
    // at 10 and this car at 190 are 20 m apart, which leaves 12 m clear. The result is negative
    // when they are closer than 8 m.
    clear = std::min(clear, std::fmod(leader->travelled() - here + path.length(), path.length()) - queue_spacing);
  }
  for (const RightOfWay* other : RightOfWay::all()) {
    if (!other->is_live() || flat_distance(other->object().position(), object().position()) > traffic_sight * 2)
      continue;
    // Something that comes up from behind must mind this car instead.
    if (glm::dot(other->object().position() - object().position(), object().forward()) < 0) continue;
    constexpr float lane_margin = 1.5f, stopping_gap = 4.5f, foresight_seconds = 1.5f;
    // Samples the path every 2 m from half a length ahead. A hit at 10 m leaves 5.5 m clear. The
    // bound shrinks with `clear`, so a later obstacle can only shorten the result, never lengthen
    // it.
    for (float ahead = 0; ahead < clear + stopping_gap; ahead += 2) {
      if (other->distance_to(path.at(here + half_length_ + ahead), foresight_seconds) > lane_margin) continue;
      clear = ahead - stopping_gap;
      break;
    }
  }
  return clear;
}

float RightOfWay::distance_to(Vec3 point, float seconds) const {
  const Vec3 offset = point - object().position(), forward = object().forward();
  const float travel = glm::dot(object().get<Rigidbody>().velocity(), forward) * seconds;
  // The box grows by the travel and its centre shifts by half of it, so only the leading end
  // moves. A length of 4 m with 15 m of travel spans -2 to 17 m; reversing stretches it backwards.
  // Points inside give 0.
  const Vec2 local{glm::dot(offset, right_of(forward)), glm::dot(offset, forward) - travel / 2};
  return glm::length(glm::max(glm::abs(local) - (size + Vec2{0, std::abs(travel)}) / 2.f, Vec2{0}));
}

void StepAside::on_update() {
  constexpr float safe_distance = 0.9f, jump_speed = 9, return_speed = 1;
  const Object& walker = *object().parent();
  Vec3 wanted{0};
  if (const ObjectRef body = player_->body(); body && flat_distance(body->position(), walker.position()) < 16) {
    const RightOfWay& danger = body->get<RightOfWay>();
    if (danger.distance_to(walker.position(), 0.5f) < safe_distance) {
      const float side = glm::dot(walker.position() - body->position(), body->right());
      // Keeps to the side where the walker already is: 0.5 m right of a 2 m wide vehicle, the goal
      // is 1.9 m, so the model moves 1.4 m. Measuring from the walker, not the displaced model,
      // keeps the sidestep from cancelling itself.
      const float clear_side = std::copysign(danger.size.x / 2 + safe_distance, side);
      wanted = flat(walker.to_local(walker.position() + body->right() * (clear_side - side)));
    }
  }
  const float speed = wanted == Vec3{0} ? return_speed : jump_speed;
  object().set_local_position(move_towards(object().local_position(), wanted, speed * game_clock().delta()));
}

void DetailNearPlayer::on_update() {
  const Vec3 position = player_->object().position();
  // The far-off initial position makes the first update count as a jump, so every watched detail
  // is set at once.
  const bool has_jumped = flat_distance(position, std::exchange(last_position_, position)) > 10;
  const size_t stride = has_jumped ? 1 : detail_turns;
  // Without a jump, each entry comes up once in twelve frames: with 30 entries, frame 25 handles
  // 1, 13 and 25.
  for (size_t i = game_clock().frame() % stride; i < watched_.size(); i += stride) {
    if (const ObjectRef detail = watched_[i].detail) {
      detail->set_active(flat_distance(detail->position(), position) < watched_[i].range);
    }
  }
}

void Coin::on_trigger_enter(Collider& other) {
  if (!other.object().try_get_above<addpoint>()) return;
  on_taken.raise();
  // At the end of the frame, so that the collector hears of the contact too.
  object().destroy();
}

}  // namespace game
