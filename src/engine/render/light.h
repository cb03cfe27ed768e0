#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace engine {

/// The sun, or a lamp where its object is.
///
/// The sun takes its direction and colour from the sky. A scene without one is lit as if it had one with soft shadows;
/// disabling it leaves only the sky's fill. A lamp is seen as a halo, and at night it lights what lies below it.
class Light final : public Component, public Listed<Light> {
 public:
  enum class Kind { sun, lamp };
  enum class Shadows { none, hard, soft };

  explicit Light(Kind kind = Kind::lamp, Color color = colors::white) : Listed(this), kind(kind), color(color) {}

  Kind kind;
  Color color;
  float intensity = 1;
  Shadows shadows = Shadows::soft;  ///< Of the sun.
  float range = 6;                  ///< The radius of a lamp's pool of light in metres; 0 for none.
  float halo = 0.8f;                ///< The radius of a lamp's halo in metres; 0 for none.
  bool night_only = false;          ///< A lamp that follows the sky's night glow.
};

}  // namespace engine
