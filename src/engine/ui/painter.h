#pragma once

#include <optional>

#include "engine/render/interface_picture.h"

namespace engine {

/// What widgets draw with, each in its own object's space.
class Painter {
 public:
  struct Box {
    Vec2 centre{0};
    Vec2 size{1};
    float corner = 0;  ///< Half the shorter side or more makes a pill or a disc.
    Color color{};
    std::optional<Color> color_below{};  ///< Makes a gradient from top to bottom.
    float stroke = 0;                    ///< Above 0, only a rim this wide is drawn.
    float softness = 0;
    TexturePtr texture{};
    Rect uv{};
    float uv_turn = 0;  ///< Turns the part of the texture that is shown clockwise about its centre, in degrees.
  };

  explicit Painter(InterfacePicture& picture) : picture_(picture) {}

  /// Applies to what is drawn next: its place in the plane, and a colour that all its colours are multiplied by.
  void begin_widget(const Mat4& transform, Color tint);
  /// Cuts the widget's further boxes off outside an area.
  void clip_to(const Rect& area) { clip_ = area; }

  void box(const Box& box);
  /// `fatten`, 0..0.45, grows the glyph by up to about a tenth of the size.
  void glyph(char32_t character, Vec2 pen, float size, Color color, float fatten = 0);
  void icon(char32_t character, Vec2 centre, float size, Color color) {
    glyph(character, centre - size / 2, size, color);
  }

 private:
  bool begin_quad(const Rect& area, const TexturePtr& texture);
  Vec2 to_plane(Vec2 point) const { return transform_ * Vec4{point, 0, 1}; }

  InterfacePicture& picture_;
  Mat4 transform_{1};
  Color tint_;
  std::optional<Rect> clip_;
};

/// Paints every widget that is showing. The picture is valid until the next call.
const InterfacePicture& paint_interface();

}  // namespace engine
