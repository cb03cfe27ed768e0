/*
 * Puts scenery together out of layers of meshes with the solid boxes, occluders and lamps that go
 * with them. One model is merged into another by giving all of these the same move and turn, so
 * that looks and collisions stay together. Text is laid out glyph by glyph as textured quads in a
 * layer of its own.
 */
#include "content/art/model.h"

#include "engine/ui/font.h"

namespace content {

void Model::add(const Model& other, Vec3 position, float heading, float scale) {
  for (const auto layer : {&Model::body, &Model::close, &Model::distant, &Model::trim, &Model::letters}) {
    if ((other.*layer).triangles() == 0) continue;
    const auto frame = (this->*layer).at(position, y_axis * heading, Vec3{scale});
    (this->*layer).append((other.*layer).unfinished());
  }
  const Quat turn = from_euler(y_axis * heading);
  for (const auto& box : other.solids) {
    solids.push_back({position + turn * box.centre * scale, box.size * scale, turn * box.rotation});
  }
  for (const auto& block : other.occluders) {
    occluders.push_back({position + turn * block.top_centre * scale, block.size * scale, heading + block.heading});
  }
  // Only the position changes: range and halo keep their size whatever the scale.
  for (Lamp lamp : other.lamps) {
    lamp.position = position + turn * lamp.position * scale;
    lamps.push_back(lamp);
  }
}

void Model::solid_block(Vec3 foot, Vec3 size, Paint paint) {
  body.block(foot, size, paint);
  obstruct(foot, size);
  // The smallest side decides: a block of 20 x 6 x 8 becomes an occluder, one of 20 x 5 x 8 does
  // not.
  if (std::min({size.x, size.y, size.z}) > 5) occluders.push_back({foot + y_axis * size.y, {size.x, size.z}});
}

void Model::write(std::u32string_view text, Vec3 centre, float height, float width, Paint paint) {
  const float natural_width = font::width_of(text);
  const auto frame = letters.at(centre, Vec3{0}, Vec3{std::min(height / font::capital_height, width / natural_width)});
  float pen = -natural_width / 2;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool is_icon = text[i] >= 0xe000;
    const auto [box, uv] = font::glyph(text[i]);
    const float baseline = is_icon ? -0.5f : -font::capital_height / 2;
    // A glyph without width draws nothing but still moves the pen.
    if (box.width > 0) letters.picture({pen + box.x, baseline + box.y, box.width, box.height}, uv, paint);
    pen += font::advance(text[i], i + 1 < text.size() ? text[i + 1] : 0);
  }
}

void Model::signboard(std::u32string_view text, Vec3 centre, Vec2 size, Color board, Color ink) {
  constexpr float thickness = 0.14f;
  body.box(centre + z_axis * thickness / 2.f, {size, thickness}, board);
  // The text floats 0.02 in front of the board's face, so that the two don't flicker.
  write(text, centre + z_axis * (thickness + 0.02f), size.y * 0.58f, size.x * 0.9f, {ink, 0, 1});
}

}  // namespace content
