/*
 * Builds the picture of the interface as quads of four vertices, counted in batches by texture.
 * For each canvas, from back to front, it walks the object tree, sets the transform and tint of
 * each enabled widget, and lets the widget add its boxes and glyphs. Vertices and batches follow
 * the same order, so whenever begin_quad() returns true, exactly four vertices must follow.
 */
#include "engine/ui/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/font.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr Vec2 quad_corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

/// `press` and `tint` are what a held button above the object does to it; `place` takes its world matrix into the
/// plane.
void paint_tree(Painter& painter, const Object& object, const Mat4& place, Mat4 press, Color tint) {
  if (!object.active() || object.collapsed()) return;
  // `press` and `tint` are copies, so a held button changes itself and its subtree but not its
  // siblings. Held buttons inside each other add up.
  if (const Control* control = object.try_get<Control>(); control && control->looks_pressed()) {
    const Vec3 centre = object.position();
    // Shrinks about the button's centre, so it stays in place: a point 100 units from the centre
    // ends up at 93.
    press = glm::translate(glm::scale(glm::translate(press, centre), Vec3{0.93f}), -centre);
    tint = tint.shaded(0.88f);
  }
  for (const auto& component : object.components()) {
    const auto* widget = dynamic_cast<const Widget*>(component.get());
    if (!widget || !widget->enabled()) continue;
    // Applied from right to left: object to world, world to plane, then the shrinking.
    painter.begin_widget(press * place * object.world_matrix(), tint * widget->color);
    widget->paint(painter);
  }
  for (const Object* child : object.children()) paint_tree(painter, *child, place, press, tint);
}

}  // namespace

// Also drops the clip of the widget before, so clip_to() has to be called after this, from within
// paint().
void Painter::begin_widget(const Mat4& transform, Color tint) {
  transform_ = transform;
  tint_ = tint.with_alpha(clamp01(tint.a));
  clip_.reset();
}

void Painter::box(const Box& box) {
  const Color top = box.color * tint_, bottom = box.color_below.value_or(box.color) * tint_;
  if (top.a <= 0 && bottom.a <= 0) return;
  // The quad reaches a little past the box, to hold its smoothed edge.
  const Vec2 half = box.size / 2.f, reach = half + box.softness + 0.03f;
  Vec2 low = box.centre - reach, high = box.centre + reach;
  // Positions and texture coordinates are both worked out from the moved corners, so a picture is
  // cut rather than squeezed. A box wholly outside ends up with no area, and begin_quad() turns it
  // away.
  if (clip_) low = glm::max(low, clip_->min()), high = glm::min(high, clip_->max());
  if (!begin_quad({low.x, low.y, high.x - low.x, high.y - low.y}, box.texture)) return;

  const Quat uv_turn = from_euler({0, 0, -box.uv_turn});
  for (const Vec2 corner : quad_corners) {
    // `share` is -0.5 to 0.5 across the box and goes further in the margin, where the clamp below
    // holds the gradient at its end colour.
    const Vec2 point = glm::mix(low, high, corner), local = point - box.centre, share = local / box.size;
    const Vec2 uv_offset = uv_turn * Vec3{share.x * box.uv.width, share.y * box.uv.height, 0};
    picture_.vertices.push_back(
        {.position = to_plane(point),
         .uv = box.uv.centre() + uv_offset,
         .local = local,
         .half_size = half,
         .corner = std::min({box.corner, half.x, half.y}),
         .stroke = box.stroke,
         .softness = box.softness,
         .kind = float(box.texture ? InterfaceVertex::textured_box : InterfaceVertex::plain_box),
         .color = to_rgba8(blend(bottom, top, clamp01(share.y + 0.5f)))});
  }
}

void Painter::glyph(char32_t character, Vec2 pen, float size, Color color, float fatten) {
  const font::Glyph& glyph = font::glyph(character);
  const Vec2 low = pen + glyph.box.min() * size, high = pen + glyph.box.max() * size;
  // Blank glyphs stop here, as their box has no area.
  if (!begin_quad({low.x, low.y, high.x - low.x, high.y - low.y}, nullptr)) return;
  for (const Vec2 corner : quad_corners) {
    picture_.vertices.push_back({.position = to_plane(glm::mix(low, high, corner)),
                                 .uv = glm::mix(glyph.uv.min(), glyph.uv.max(), corner),
                                 .local = Vec2{0},
                                 .half_size = Vec2{0},
                                 .corner = 0,
                                 .stroke = fatten,
                                 .softness = 0,
                                 .kind = InterfaceVertex::glyph,
                                 .color = to_rgba8(color * tint_)});
  }
}

bool Painter::begin_quad(const Rect& area, const TexturePtr& texture) {
  if (area.width <= 0 || area.height <= 0) return false;
  auto& batches = picture_.batches;
  // Glyphs and plain boxes have no texture and join any batch; only a second, different texture
  // opens a new one. A panel, picture A, a text and picture B make two batches, of three quads and
  // one.
  if (batches.empty() || (texture && batches.back().texture && batches.back().texture != texture)) {
    batches.push_back({nullptr, 0});
  }
  if (texture) batches.back().texture = texture;
  ++batches.back().quads;
  return true;
}

const InterfacePicture& paint_interface() {
  static InterfacePicture picture;
  picture.vertices.clear();
  picture.batches.clear();
  picture.glyph_atlas = font::atlas();
  Painter painter(picture);
  for (const Canvas* canvas : Canvas::back_to_front()) {
    if (const auto place = canvas->to_plane()) paint_tree(painter, canvas->object(), *place, Mat4{1}, colors::white);
  }
  return picture;
}

}  // namespace engine
