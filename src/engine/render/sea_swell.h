#pragma once

#include "engine/base/math.h"

namespace engine {

/// The open water's long, low swell. The water shading lifts its surface by exactly this, so that what floats on it
/// can ride what is drawn. A few crossing waves, at most about 0.25 m from the rest level.
struct SeaSwell {
  struct Wave {
    Vec2 direction;                 ///< Of travel, of length 1.
    float length, height, seconds;  ///< Metres crest to crest, metres crest above rest, and its period.
  };

  /// Metres above the water's rest level at a point of the map, at a moment of game time.
  static float height(Vec2 point, double seconds);
  /// How much the surface rises for each metre along X and along Z.
  static Vec2 slope(Vec2 point, double seconds);
  /// The surface's upward normal.
  static Vec3 normal(Vec2 point, double seconds);
};

}  // namespace engine
