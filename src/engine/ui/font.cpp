/*
 * Turns characters into glyph quads and pen advances, using one font for text and one for icons.
 * On first use a glyph is drawn as a distance field into a texture that all glyphs share, and its
 * box and place there are remembered. Advances are remembered for each pair of neighbours.
 */
#include "engine/ui/font.h"

#include <unordered_map>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine::font {

// Defined in sources that the build writes from the font files.
extern const unsigned char letter_file[], icon_file[];

namespace {

class Face {
 public:
  Face(const unsigned char* file, float atlas_pixels) : atlas_pixels(atlas_pixels) {
    stbtt_InitFont(&info, file, 0);
    // The scale at which one em is 1, so 500 units in a font of 1000 to the em come to 0.5.
    unit = stbtt_ScaleForMappingEmToPixels(&info, 1);
  }

  stbtt_fontinfo info{};
  float unit;          ///< The text size's share of one of the font's own units.
  float atlas_pixels;  ///< The text size at which its glyphs are kept.
};

const Face& face_of(char32_t character) {
  static const Face letters(letter_file, 44), icons(icon_file, 56);
  return character >= 0xe000 && character <= 0xf8ff ? icons : letters;
}

/// Distance fields of the glyphs used so far, packed in rows.
class Atlas {
 public:
  const Glyph& glyph(char32_t character) {
    // The reference handed out stays valid while the map grows, since unordered_map does not move
    // its elements.
    const auto [entry, is_new] = glyphs_.try_emplace(character);
    if (is_new) entry->second = draw(character);
    return entry->second;
  }

  const std::shared_ptr<Texture> texture = std::make_shared<Texture>(side, side, colors::white.with_alpha(0));

 private:
  static constexpr int side = 1024;
  static constexpr int margin = 6;

  Glyph draw(char32_t character) {
    const Face& face = face_of(character);
    int width = 0, height = 0, left = 0, top = 0;
    // The outline has the value 128, which falls by 128 / 6 with each pixel outwards and so
    // reaches 0 at the margin.
    unsigned char* field = stbtt_GetCodepointSDF(&face.info, face.unit * face.atlas_pixels, int(character), margin, 128,
                                                 128.f / margin, &width, &height, &left, &top);
    // A space has no outline and gives no field; its blank is remembered too.
    if (!field) return {};
    // A glyph that would cross the right edge starts a new row, beyond the tallest glyph so far.
    if (pen_.x + width > side) pen_ = {0, rows_end_};
    Glyph drawn;
    // Should the atlas ever fill up, further glyphs stay blank.
    if (pen_.y + height <= side) {
      for (int y = 0; y < height; ++y) {
        // The field begins with the glyph's top row and the texture with the bottom one, so the
        // rows are swapped.
        for (int x = 0; x < width; ++x) texture->at(pen_.x + x, pen_.y + y).a = field[(height - 1 - y) * width + x];
      }
      const float pixel = 1 / face.atlas_pixels;
      // `top` counts downwards from the baseline: a top of -30 and a height of 40 put the lower
      // edge at 30 - 40 = -10 pixels.
      drawn.box = {float(left) * pixel, float(-top - height) * pixel, float(width) * pixel, float(height) * pixel};
      drawn.uv = {float(pen_.x) / side, float(pen_.y) / side, float(width) / side, float(height) / side};
      pen_.x += width + 1;
      rows_end_ = std::max(rows_end_, pen_.y + height + 1);
      ++texture->revision;
    }
    stbtt_FreeSDF(field, nullptr);
    return drawn;
  }

  std::unordered_map<char32_t, Glyph> glyphs_;
  glm::ivec2 pen_{0};
  int rows_end_ = 0;
};

Atlas& the_atlas() {
  static Atlas atlas;
  return atlas;
}

}  // namespace

float advance(char32_t character, char32_t next) {
  static std::unordered_map<uint64_t, float> known;
  const auto [entry, is_new] = known.try_emplace(uint64_t{character} << 32 | next);
  if (is_new) {
    const Face& face = face_of(character);
    int width = 0;
    stbtt_GetCodepointHMetrics(&face.info, int(character), &width, nullptr);
    entry->second = float(width + stbtt_GetCodepointKernAdvance(&face.info, int(character), int(next))) * face.unit;
  }
  return entry->second;
}

float width_of(std::u32string_view line) {
  float width = 0;
  for (size_t i = 0; i < line.size(); ++i) width += advance(line[i], i + 1 < line.size() ? line[i + 1] : 0);
  return width;
}

const Glyph& glyph(char32_t character) { return the_atlas().glyph(character); }

TexturePtr atlas() { return the_atlas().texture; }

}  // namespace engine::font
