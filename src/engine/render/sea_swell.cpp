#include "engine/render/sea_swell.h"

namespace engine {
namespace {

// The shading keeps the same numbers in `swell_source` (mesh_shaders.h).
constexpr SeaSwell::Wave waves[] = {
    {{0.287f, 0.958f}, 31, 0.12f, 5.6f},
    {{-0.8f, 0.6f}, 17, 0.07f, 4.1f},
    {{0.974f, 0.227f}, 9, 0.035f, 2.9f},
};

/// The shading's clock wraps round at this, in single precision; so does this one.
float wrapped(double seconds) { return float(std::fmod(seconds, 10000)); }

float phase_of(const SeaSwell::Wave& wave, Vec2 point, float seconds) {
  return 2 * pi * (glm::dot(wave.direction, point) / wave.length - seconds / wave.seconds);
}

}  // namespace

float SeaSwell::height(Vec2 point, double seconds) {
  float sum = 0;
  for (const Wave& wave : waves) sum += wave.height * std::sin(phase_of(wave, point, wrapped(seconds)));
  return sum;
}

Vec2 SeaSwell::slope(Vec2 point, double seconds) {
  Vec2 sum{0};
  for (const Wave& wave : waves) {
    sum += wave.direction * (wave.height * 2 * pi / wave.length * std::cos(phase_of(wave, point, wrapped(seconds))));
  }
  return sum;
}

Vec3 SeaSwell::normal(Vec2 point, double seconds) {
  const Vec2 rise = slope(point, seconds);
  return glm::normalize(Vec3{-rise.x, 1, -rise.y});
}

}  // namespace engine
