#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed and measured in metres: +X right, +Y up, +Z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float kmh_per_metre_a_second = 3.6f;
inline constexpr Vec3 x_axis{1, 0, 0};
inline constexpr Vec3 y_axis{0, 1, 0};
inline constexpr Vec3 z_axis{0, 0, 1};
inline constexpr Quat no_rotation{1, 0, 0, 0};

/// A rectangle by its lower left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 1, height = 1;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  bool contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  bool overlaps(const Rect& other) const {
    return x < other.max().x && other.x < max().x && y < other.max().y && other.y < max().y;
  }
  bool operator==(const Rect&) const = default;
};

/// A half-line; `direction` has length 1.
struct Ray {
  Vec3 origin{0};
  Vec3 direction = z_axis;

  Vec3 at(float distance) const { return origin + direction * distance; }
};

/// Euler angles apply about Z, then X, then Y. Positive yaw turns right, positive pitch lowers the nose.
Quat from_euler(Vec3 degrees);
/// The inverse of from_euler, each angle in -180..180.
Vec3 to_euler(Quat rotation);
/// The rotation that points +Z along `forward`; none for a vector without length.
Quat look_rotation(Vec3 forward, Vec3 up = y_axis);
Quat rotate_towards(Quat from, Quat to, float max_degrees);

/// The same angle in 0..360, 360 excluded.
float wrap_degrees(float degrees);
/// The shorter turn from one heading to another, in -180..180.
inline float turn_between(float from, float to) { return wrap_degrees(to - from + 180) - 180; }
inline float heading_of(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }
inline Vec3 direction_of(float heading) {
  return {std::sin(glm::radians(heading)), 0, std::cos(glm::radians(heading))};
}
/// The level direction on the right hand of someone who faces `direction`.
constexpr Vec3 right_of(Vec3 direction) { return {direction.z, 0, -direction.x}; }

constexpr Vec3 flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
inline float flat_distance(Vec3 a, Vec3 b) { return glm::length(flat(a - b)); }
inline Vec3 normalize_or(Vec3 vector, Vec3 fallback) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : fallback;
}

constexpr float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
/// Where `value` lies between `from` and `to`, in 0..1.
constexpr float fraction_between(float from, float to, float value) { return clamp01((value - from) / (to - from)); }
constexpr float move_towards(float from, float to, float max_step) {
  return from + std::clamp(to - from, -max_step, max_step);
}
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);

/// Closes in on `to` at the same pace whatever the step; `rate` is per second.
template <class T>
T damp(T from, T to, float rate, float seconds) {
  return to + (from - to) * std::exp(-rate * seconds);
}

}  // namespace engine
