#pragma once

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

enum class Shading {
  lit,
  unlit,      ///< Its own colour, whatever the light: markers and guides.
  additive,   ///< Adds light to what is behind it; where its vertices glow, only at night.
  water,      ///< Lit, with moving ripples.
  lettering,  ///< Lit, and cut out by its texture, which is a glyph atlas.
};

/// How a mesh part looks beyond its vertex colours. A plain value: changing one renderer's changes no other's.
struct Material {
  Color tint{};
  TexturePtr texture{};
  Vec2 texture_offset{0};
  Shading shading = Shading::lit;
  bool translucent = false;  ///< Blends by opacity, shows both faces and casts no shadow.

  bool operator==(const Material&) const = default;
};

}  // namespace engine
