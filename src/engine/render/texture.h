#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"

namespace engine {

/// A picture in memory: sRGB with straight opacity. Row 0 is at v = 0, which is the bottom in the interface.
struct Texture {
  Texture(int width, int height, Color fill = colors::clear)
      : width(width), height(height), pixels(size_t(width * height), to_rgba8(fill)) {}

  Rgba8& at(int x, int y) { return pixels[size_t(y * width + x)]; }
  const Rgba8& at(int x, int y) const { return pixels[size_t(y * width + x)]; }

  int width, height;
  std::vector<Rgba8> pixels;
  bool repeats = false;  ///< Otherwise its edge is stretched.
  int revision = 0;      ///< Raise it after changing the pixels of a texture that may have been drawn.
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
