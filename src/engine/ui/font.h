#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/render/texture.h"

/// The letters and icons that are built into the game. Characters of the private use area are icons.
/// All measures are shares of the text size, with the pen on the baseline; an icon fills the square above its pen.
namespace engine::font {

struct Glyph {
  Rect box{0, 0, 0, 0};  ///< Its quad, from the pen; without area for a blank.
  Rect uv{};             ///< In the atlas.
};

/// From the baseline to the top of a capital.
inline constexpr float capital_height = 0.7f;

float advance(char32_t character, char32_t next);
float width_of(std::u32string_view line);
/// Draws the glyph into the atlas on first use.
const Glyph& glyph(char32_t character);
TexturePtr atlas();

}  // namespace engine::font
