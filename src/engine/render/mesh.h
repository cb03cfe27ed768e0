#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

struct Vertex {
  Vec3 position{0};
  Vec3 normal = y_axis;
  Vec2 uv{0};
  Rgba8 color{};
  uint8_t glow = 0;   ///< How much it shines at night: in its own colour, or as a lit window if that is dark.
  uint8_t gloss = 0;  ///< How much it mirrors the sun and the sky.
  uint8_t unused[2]{};
};

struct Bounds {
  Vec3 min{0}, max{0};

  Vec3 centre() const { return (min + max) / 2.f; }
  Vec3 size() const { return max - min; }
};

/// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to: clockwise as it is seen.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  /// Where in `indices` the second and later parts begin. Each part has its own slot in a renderer's materials.
  std::vector<uint32_t> part_starts;
  Bounds bounds;
};

/// Meshes never change once they are shared, and whatever is derived from one may be cached for as long as it lives.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
