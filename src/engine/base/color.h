/*
 * Colours for calculation as floats and for storage as bytes. The float operations don't clamp, so
 * brightening may pass 1; only to_byte() brings the parts back into range.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// An sRGB colour with straight opacity, each part nominally in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1, brighter above.
  constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

// Takes 0xRRGGBB: 0xff8000 gives 1, 0.502 and 0. Higher bits are ignored and the result is opaque.
constexpr Color rgb(uint32_t hex) {
  return {float(hex >> 16 & 0xff) / 255, float(hex >> 8 & 0xff) / 255, float(hex & 0xff) / 255, 1};
}

// Opacity is mixed like the other parts. An amount outside 0..1 goes past the ends.
constexpr Color blend(Color from, Color to, float amount) {
  const auto part = [amount](float a, float b) { return a + (b - a) * amount; };
  return {part(from.r, to.r), part(from.g, to.g), part(from.b, to.b), part(from.a, to.a)};
}

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

/// A colour as vertices and textures hold it.
struct Rgba8 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Adding a half rounds to the nearest: 0.5 gives 128, and 1 gives 255.5, cut to 255.
constexpr uint8_t to_byte(float part) { return uint8_t(std::clamp(part, 0.f, 1.f) * 255 + 0.5f); }
constexpr Rgba8 to_rgba8(Color color) {
  return {to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
}

}  // namespace engine
