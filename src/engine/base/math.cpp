/*
 * Rotation and stepping helpers, with angles in degrees and fallbacks for directions and distances
 * of zero.
 */
#include "engine/base/math.h"

namespace engine {

Quat from_euler(Vec3 degrees) {
  const auto about = [](float angle, Vec3 axis) {
    return angle == 0 ? no_rotation : glm::angleAxis(glm::radians(angle), axis);
  };
  // Rolls about z first, then pitches about x, then turns about y; to_euler() takes rotations
  // apart in this same order.
  return about(degrees.y, y_axis) * about(degrees.x, x_axis) * about(degrees.z, z_axis);
}

Vec3 to_euler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level_length = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level_length);
  // Pointing straight up or down, yaw and roll are the same turn; it is all given to yaw.
  if (level_length < 1e-4f) return glm::degrees(Vec3{pitch, std::atan2(-right.z, right.x), 0});
  return glm::degrees(Vec3{pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)});
}

Quat look_rotation(Vec3 forward, Vec3 up) {
  const Vec3 z = normalize_or(forward, z_axis);
  // When `up` is parallel to `forward` the cross product vanishes, so the y axis is tried next and
  // then x.
  const Vec3 x = normalize_or(glm::cross(up, z), normalize_or(glm::cross(y_axis, z), x_axis));
  return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat rotate_towards(Quat from, Quat to, float max_degrees) {
  // A quaternion and its negative are the same rotation, hence abs; min keeps rounding from giving
  // acos more than 1.
  const float apart = glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(from, to)))));
  return apart <= max_degrees ? to : glm::slerp(from, to, max_degrees / apart);
}

float wrap_degrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle can round to exactly 360, which becomes 0 here.
  return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
  const float distance = glm::distance(from, to);
  return distance <= max_step || distance == 0 ? to : from + (to - from) * (max_step / distance);
}

}  // namespace engine
