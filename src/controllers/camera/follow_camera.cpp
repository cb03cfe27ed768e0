#include "controllers/camera/follow_camera.h"

#include "engine/physics/raycast.h"
#include "engine/time/clock.h"

namespace controllers {
namespace {

/// Factors on the framing's distance and height, by mode.
constexpr Vec2 mode_factors[] = {{1, 1}, {1.25f, 1.9f}, {0.78f, 0.74f}};
/// A target that moves further than this in a frame has been put somewhere else.
constexpr float jump_distance = 4;
constexpr float offset_rate = 4, speed_rate = 1.5f, back_out_rate = 2;
/// Something narrower than this, a lamp post or a trunk, may pass between the camera and its target.
constexpr float post_width = 1.1f;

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
  speed_ = 0;
  share_ = 1;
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
  } else if (target->up().y > 0.3f) {
    heading_ += damp(0.f, turn_between(heading_, target->heading()), settings.swing_rate, seconds);
  }
}

void FollowCamera::place(float seconds) {
  const Vec3 ahead = direction_of(heading_);
  const Vec3 pivot = anchor_ + y_axis * (framing_.top + 0.3f);
  const Vec3 eye = anchor_ - ahead * offset_.x + y_axis * offset_.y;
  const float free = free_share(pivot, eye);
  share_ = std::min(free, damp(share_, free, back_out_rate, seconds));

  // Pressed forward by a wall it keeps its height where it can, and looks down on the target.
  Vec3 position = glm::mix(pivot, eye, share_);
  if (const float rise = eye.y - position.y; rise > 0.01f) {
    const auto roof = raycast({position, y_axis}, rise + settings.wall_clearance, {.bodies = false});
    position.y += roof ? std::max(0.f, roof->distance - settings.wall_clearance) : rise;
  }
  object().set_position(position);
  const float look_ahead = framing_.look_ahead * glm::mix(0.5f, 1.f, share_) / mode_factors[size_t(mode_)].y;
  object().look_at(anchor_ + ahead * look_ahead + y_axis * framing_.top / 2.f);
}

float FollowCamera::free_share(Vec3 pivot, Vec3 eye) const {
  const float length = glm::distance(pivot, eye);
  const Vec3 direction = (eye - pivot) / length;
  const auto cast_from = [&](Vec3 origin) {
    return raycast({origin, direction}, length + settings.wall_clearance, {.bodies = false});
  };
  const auto hit = cast_from(pivot);
  if (!hit) return 1;
  // A side ray that starts inside the wall does not see it, so a post must also be thin along the ray.
  const Vec3 aside = right_of(direction_of(heading_)) * post_width;
  const bool comes_out =
      raycast({hit->point + direction * post_width, -direction}, post_width * 0.99f, {.bodies = false}).has_value();
  if (comes_out && !cast_from(pivot + aside) && !cast_from(pivot - aside)) return 1;
  return std::clamp((hit->distance - settings.wall_clearance) / length, 0.f, 1.f);
}

}  // namespace controllers
