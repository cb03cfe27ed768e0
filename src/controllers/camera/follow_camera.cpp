#include "controllers/camera/follow_camera.h"

#include "engine/time/clock.h"

namespace controllers {
namespace {

/// Factors on the framing's distance and height, by mode.
constexpr Vec2 mode_factors[] = {{1, 1}, {1.25f, 1.9f}, {0.78f, 0.74f}};
/// A target that moves further than this in a frame has been put somewhere else.
constexpr float jump_distance = 4;
constexpr float offset_rate = 4, speed_rate = 1.5f, back_out_rate = 2, sidestep_rate = 12, dodge_rate = 10,
                dodge_gain = 4;
constexpr float patience_seconds = 0.9f;
/// It rises over a wall quickly and settles back slowly, so that it does not bob along a row of containers.
constexpr float climb_rate = 4, descent_rate = 0.8f, climb_step = 0.5f;
constexpr float chest_share = 0.6f;  ///< Of the subject's height.
/// Something narrower than this, a lamp post or a trunk, may pass between the camera and its target.
constexpr float post_width = 1.1f;
/// Kept free beside and above the camera, so that the corners of its view stay out of walls.
constexpr float elbow_room = 0.9f;
constexpr RayFilter scenery_only{.bodies = false};

float room_towards(Vec3 origin, Vec3 direction, float most) {
  const auto hit = raycast({origin, direction}, most, scenery_only);
  return hit ? hit->distance : most;
}

}  // namespace

Framing Framing::of_vehicle(Vec3 size) {
  return {
      .distance = size.z / 2 + 2.6f + size.y * 2, .height = size.y * 2.4f, .top = size.y, .look_ahead = 4 + size.z / 6};
}

void FollowCamera::on_late_update() {
  if (!target) return;
  const Vec3 position = target->position();
  if (target != followed_ || flat_distance(position, anchor_) > jump_distance) return snap();
  const float seconds = game_clock().delta();
  if (seconds == 0) return;

  swing(position, seconds);
  speed_ = damp(speed_, flat_distance(position, anchor_) / seconds, speed_rate, seconds);
  anchor_ = {position.x, damp(anchor_.y, position.y, settings.rise_rate, seconds), position.z};
  offset_ = damp(offset_, wanted_offset(), offset_rate, seconds);
  place(seconds);
}

void FollowCamera::next_mode() { mode_ = Mode((size_t(mode_) + 1) % std::size(mode_factors)); }

void FollowCamera::snap() {
  if (!target) return;
  followed_ = target;
  const auto* subject = target->try_get_above<CameraSubject>();
  framing_ = subject ? subject->framing : Framing{};
  anchor_ = target->position();
  heading_ = target->heading();
  speed_ = sidestep_ = dodge_ = seconds_hidden_ = 0;
  share_ = 1;
  lift_ = rise_to_clear_view().value_or(0);
  offset_ = wanted_offset();
  place(0);
}

Vec2 FollowCamera::wanted_offset() const {
  const float behind = distance > 0 ? distance : framing_.distance;
  return Vec2{behind * (1 + settings.stretch * speed_), framing_.height} * mode_factors[size_t(mode_)];
}

void FollowCamera::swing(Vec3 position, float seconds) {
  if (framing_.on_leash) {
    heading_ = heading_of(position - anchor_ + direction_of(heading_) * offset_.x);
    // Looking down over the wall keeps the view the player steers by; swinging round is the next resort.
    const std::optional<float> rise = rise_to_clear_view();
    const float wanted = rise.value_or(0);
    lift_ = damp(lift_, wanted, wanted > lift_ ? climb_rate : descent_rate, seconds);
    dodge_ = damp(dodge_, rise ? 0 : turn_to_clear_view() * dodge_gain, dodge_rate, seconds);
    heading_ += dodge_ * seconds;
  } else if (target->up().y > 0.3f) {
    heading_ += damp(0.f, turn_between(heading_, target->heading()), settings.swing_rate, seconds);
  }
}

float FollowCamera::turn_to_clear_view() const {
  constexpr float step = 10, widest = 100;
  for (float turn = 0; turn <= widest; turn += step) {
    if (!wall_in_the_way(heading_ + turn)) return turn;
    if (!wall_in_the_way(heading_ - turn)) return -turn;
  }
  return 0;
}

std::optional<float> FollowCamera::rise_to_clear_view() const {
  // Over a wall as high as the subject, it has to see down to the subject's chest, not only the top of its head;
  // and where it can, over a wall to what the subject is after.
  const Vec3 chest = anchor_ + y_axis * (framing_.top * chest_share);
  const auto sees = [&](float rise, Vec3 point) {
    const Vec3 from = eye(heading_, rise), way = point - from, direction = glm::normalize(way);
    const auto cast_from = [&](Vec3 origin) { return raycast({origin, direction}, glm::length(way), scenery_only); };
    const auto hit = cast_from(from);
    if (!hit) return true;
    // A post or a pole does not hide what lies behind it: it is thin along the ray and across it.
    const Vec3 aside = right_of(direction_of(heading_)) * post_width;
    return raycast({hit->point + direction * post_width, -direction}, post_width * 0.99f, scenery_only) &&
           !cast_from(from + aside) && !cast_from(from - aside);
  };
  // Never up into an awning or a sign.
  const float highest = std::max(0.f, room_towards(eye(heading_, 0), y_axis, framing_.climb + elbow_room) - elbow_room);
  std::optional<float> behind;
  for (float rise = 0; rise <= highest && !behind; rise += climb_step) {
    if (!wall_in_the_way(heading_, rise) && sees(rise, chest)) behind = rise;
  }
  if (!behind) return {};
  if (!focus || !focus->active()) return behind;
  const Vec3 sought = focus->position() + y_axis * (framing_.top * chest_share);
  for (float rise = *behind; rise <= highest; rise += climb_step) {
    if (sees(rise, sought)) return rise;
  }
  return behind;
}

void FollowCamera::keep_in_sight(float seconds) {
  const auto wall = wall_in_the_way(heading_);
  const float length = glm::distance(pivot(), eye(heading_));
  const float free = wall ? clamp01((wall->distance - settings.wall_clearance) / length) : 1;
  seconds_hidden_ = framing_.on_leash && free < share_ ? seconds_hidden_ + seconds : 0;
  // On a leash it is about to dodge the corner that hides the target, so it waits as long as it runs into nothing.
  if (seconds_hidden_ > 0 && seconds_hidden_ < patience_seconds && can_fly_to(place_at_share())) return;
  share_ = std::min(free, damp(share_, free, back_out_rate, seconds));
}

bool FollowCamera::can_fly_to(Vec3 place) const {
  const Vec3 from = object().position(), way = place + right_of(direction_of(heading_)) * sidestep_ - from;
  return !raycast({from, normalize_or(way, y_axis)}, glm::length(way) + elbow_room / 2, scenery_only);
}

Vec3 FollowCamera::place_at_share() const {
  // Pressed forward by a wall it keeps its height where it can, and looks down on the target.
  Vec3 position = glm::mix(pivot(), eye(heading_), share_);
  if (const float rise = eye(heading_).y - position.y; rise > 0.01f) {
    position.y += std::max(0.f, room_towards(position, y_axis, rise + elbow_room) - elbow_room);
  }
  return position;
}

void FollowCamera::place(float seconds) {
  keep_in_sight(seconds);
  const Vec3 position = place_at_share();
  const Vec3 ahead = direction_of(heading_), right = right_of(ahead);
  const float squeeze = room_towards(position, right, elbow_room) - room_towards(position, -right, elbow_room);
  sidestep_ = damp(sidestep_, squeeze, sidestep_rate, seconds);
  object().set_position(position + right * sidestep_);

  const float look_ahead = framing_.look_ahead * glm::mix(0.3f, 1.f, share_) / mode_factors[size_t(mode_)].y;
  object().look_at(anchor_ + ahead * look_ahead + y_axis * framing_.top / 2.f);
}

std::optional<RayHit> FollowCamera::wall_in_the_way(float heading, float lift) const {
  const float length = glm::distance(pivot(), eye(heading, lift));
  const Vec3 direction = (eye(heading, lift) - pivot()) / length;
  const auto cast_from = [&](Vec3 origin) {
    return raycast({origin, direction}, length + settings.wall_clearance, scenery_only);
  };
  const auto hit = cast_from(pivot());
  if (!hit) return {};
  // A side ray that starts inside a wall does not see it, so a post must also be thin along the ray.
  const Vec3 aside = right_of(direction_of(heading)) * post_width;
  const bool thin =
      raycast({hit->point + direction * post_width, -direction}, post_width * 0.99f, scenery_only).has_value();
  return thin && !cast_from(pivot() + aside) && !cast_from(pivot() - aside) ? std::nullopt : hit;
}

}  // namespace controllers
