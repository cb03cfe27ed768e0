#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

/// A corner of an interface quad. Everything in the interface is a rounded box or a glyph, both drawn from their
/// distance to the edge, so that they are crisp at any size.
struct InterfaceVertex {
  enum Kind : int { plain_box, textured_box, glyph };

  Vec2 position;   ///< In the interface plane.
  Vec2 uv;         ///< In the batch's texture; for a glyph, in the glyph atlas.
  Vec2 local;      ///< From the centre of the box. This and the next four are in the widget's own units.
  Vec2 half_size;  ///< Of the box.
  float corner;    ///< Radius.
  float stroke;    ///< Above 0, only a band this wide inside the edge is filled. A glyph is fattened by it (0..0.45).
  float softness;  ///< The edge fades over this width, or over one pixel if that is more.
  float kind;
  Rgba8 color;  ///< sRGB with straight opacity; blended as it stands.
};

/// The interface of one frame, back to front, as the widgets hand it to the renderer.
struct InterfacePicture {
  struct Batch {
    TexturePtr texture;  ///< Of the textured boxes in it; may be null.
    size_t quads;
  };

  /// Four for each quad: lower left, upper left, upper right, lower right.
  std::vector<InterfaceVertex> vertices;
  std::vector<Batch> batches;
  /// Opacity holds the distance to a glyph's edge: 0.5 on it, more inside.
  TexturePtr glyph_atlas;
};

}  // namespace engine
