#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"

namespace engine {

enum class Align { left, centre, right };

struct TextStyle {
  float size = 0.5f;  ///< In plane units; capitals are 0.7 of it high.
  Color color = colors::white;
  Align align = Align::centre;
  float wrap_width = 0;  ///< Above 0, lines break between words to stay within it.
  float fit_width = 0;   ///< Above 0, the text shrinks to stay within it.
  bool hangs = false;    ///< Its first line, rather than its middle, is level with the object.
  Color outline = colors::clear;
};

/// A text in UTF-8, which may have several lines.
class TextMesh final : public Widget {
 public:
  static constexpr float line_spacing = 1.22f;

  TextMesh(std::string text, const TextStyle& style) : text(std::move(text)), style(style) { color = style.color; }

  void paint(Painter& painter) const override;

  std::vector<std::u32string> lines() const;
  /// The width of the longest line and the height of all of them.
  Vec2 extent() const;

  std::string text;
  TextStyle style;  ///< Its colour only gives `color` its first value.

 private:
  float fitted_size(const std::vector<std::u32string>& lines) const;
};

}  // namespace engine
