#pragma once

#include <string_view>
#include <vector>

#include "content/art/mesh_kit.h"
#include "engine/physics/collider.h"
#include "engine/render/occluders.h"

namespace content {

/// A piece of fixed scenery, from a bench to a city block: its looks from near and far, what is solid in it, and its
/// lamps. A model stands on its origin and faces +Z.
struct Model {
  /// It shines at night only. The measures are those of Light.
  struct Lamp {
    Vec3 position;
    float range, halo;
    Color color;
  };

  void add(const Model& other, Vec3 position = Vec3{0}, float heading = 0, float scale = 1);
  /// Makes the space of a block solid.
  void obstruct(Vec3 foot, Vec3 size) { solids.push_back({foot + y_axis * size.y / 2.f, size}); }
  /// A block that is seen from any distance and is solid. A large one hides what is behind it.
  void solid_block(Vec3 foot, Vec3 size, Paint paint);
  /// One line of text or icons that faces +Z. Its capitals are `height` high, or less if it would not fit `width`.
  void write(std::u32string_view text, Vec3 centre, float height, float width, Paint paint);
  /// A board with text on it that glows at night; `centre` is on the board's back.
  void signboard(std::u32string_view text, Vec3 centre, Vec2 size, Color board, Color ink);

  MeshKit body;     ///< Seen from any distance.
  MeshKit close;    ///< Seen from nearby only.
  MeshKit distant;  ///< The coarse stand-in for `close`.
  MeshKit trim;     ///< Small or flat things, seen from nearby and casting no shadow.
  MeshKit letters;  ///< Quads in the glyph atlas.
  std::vector<BoxSetCollider::Box> solids;
  std::vector<Occluders::Block> occluders;
  std::vector<Lamp> lamps;
};

}  // namespace content
