/*
 * Derives engine revs and a steering value from the chassis that it adds when attached, and brakes
 * when the car stops being live.
 */
#include "controllers/car/car.h"

namespace controllers {

float Car::revs() const {
  constexpr float gear_tops[] = {0.3f, 0.62f, 1};
  constexpr float throttle_share = 0.2f;
  const float share = clamp01(speed() / settings().top_speed);
  // The clamp keeps the share within the last gear, so a gear is always found. Without throttle,
  // passing 0.3 of the top speed drops the revs from 0.66 to about 0.35.
  const float top = *std::lower_bound(std::begin(gear_tops), std::end(gear_tops), share);
  return share / top * glm::mix(0.75f, 1.f, top) * (1 - throttle_share) + std::abs(input.throttle) * throttle_share;
}

float Car::steer_towards(Vec3 point) const {
  const Vec3 offset = flat(object().to_local(point)) - z_axis * settings().rear_axle;
  // A point level with the rear axle or behind it gets full lock towards its side.
  if (offset.z <= 0) return std::copysign(1.f, offset.x);
  const float distance = glm::length(offset), turning_circle = 2 * turning_radius_at(speed());
  return std::clamp(offset.x / distance * std::max(1.f, turning_circle / distance), -1.f, 1.f);
}

void Car::attached() {
  Behaviour::attached();
  chassis_ = object().add<Chassis>(first_settings_);
}

void Car::liveness_changed() {
  if (!is_live() && chassis_) chassis_->input = {.brake = 1};
}

}  // namespace controllers
