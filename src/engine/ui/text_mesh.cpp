/*
 * Breaks a text into lines, finds the size to draw them at, and writes them glyph by glyph. Both
 * extent() and paint() go through lines() and then fitted_size(), so the measured box agrees with
 * what is painted. Wrapping measures at style.size, before any shrinking to fit_width.
 */
#include "engine/ui/text_mesh.h"

#include "engine/base/text.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

float longest(const std::vector<std::u32string>& lines) {
  float width = 0;
  for (const std::u32string& line : lines) width = std::max(width, font::width_of(line));
  return width;
}

}  // namespace

std::vector<std::u32string> TextMesh::lines() const {
  std::vector<std::u32string> lines(1);
  for (const char32_t character : to_characters(text)) {
    if (character == '\n') {
      lines.emplace_back();
      continue;
    }
    std::u32string& line = lines.back();
    line += character;
    // A space never causes a break, and a word with no space before it stays whole however wide it
    // is.
    if (style.wrap_width <= 0 || character == ' ' || font::width_of(line) * style.size <= style.wrap_width) continue;
    if (const size_t gap = line.rfind(' '); gap != line.npos) {
      std::u32string word = line.substr(gap + 1);
      line.resize(gap);
      lines.push_back(std::move(word));
    }
  }
  return lines;
}

Vec2 TextMesh::extent() const {
  const auto broken = lines();
  return Vec2{longest(broken), float(broken.size()) * line_spacing} * fitted_size(broken);
}

float TextMesh::fitted_size(const std::vector<std::u32string>& lines) const {
  const float width = style.fit_width > 0 ? longest(lines) : 0;
  // With size 0.5, fit_width 3 and a longest line of 10, the result is 0.3. Empty text has width 0
  // and so skips the division.
  return width > 0 ? std::min(style.size, style.fit_width / width) : style.size;
}

void TextMesh::paint(Painter& painter) const {
  const auto broken = lines();
  const float size = fitted_size(broken);
  const float first_middle = style.hangs ? 0 : float(broken.size() - 1) * line_spacing * size / 2;

  const auto write = [&](Color ink, float fatten, float drop) {
    Vec2 pen{0, first_middle - font::capital_height * size / 2 - drop};
    for (const std::u32string& line : broken) {
      pen.x = -font::width_of(line) * size * float(style.align) / 2;
      for (size_t i = 0; i < line.size(); ++i) {
        painter.glyph(line[i], pen, size, ink, fatten);
        // At the last character, line[i + 1] reads the terminating zero, which a const string
        // allows.
        pen.x += font::advance(line[i], line[i + 1]) * size;
      }
      pen.y -= line_spacing * size;
    }
  };
  if (style.outline.a > 0) write(style.outline, 0.36f, size * 0.03f);
  write(colors::white, 0.03f, 0);
}

}  // namespace engine
