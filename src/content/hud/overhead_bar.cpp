/*
 * Hangs a small canvas over an owner and returns the Image whose fill amount stands for health;
 * the caller sets that amount, and a per-frame step recolours the bar to match.
 */
#include "content/hud/overhead_bar.h"

#include "content/hud/widgets.h"
#include "engine/ui/canvas.h"

namespace content::ui {
namespace {

/// Metres that one interface unit covers over the owner: a 2.4-unit bar is about 1.4 m across there.
constexpr float world_size = 0.6f;

Color colour_at(float fill) {
  // The halves meet at yellow: 0.75 is midway from yellow to green, 0.25 midway from red to
  // yellow.
  return fill > 0.5f ? blend(palette::yellow, palette::green, (fill - 0.5f) * 2)
                     : blend(palette::red, palette::yellow, fill * 2);
}

}  // namespace

Image& add_overhead_bar(Object& owner, float height, float width) {
  Object& canvas = owner.add_child("Canvas", {0, height, 0});
  auto& plane = canvas.add<Canvas>(hud_layer - 1);
  plane.world_size = world_size;
  plane.largest_scale = 0.9f;
  const Vec2 size{width, 0.36f};
  Object& bar = canvas.add_child("Health");
  bar.add<Sprite>(
      size + 0.12f,
      Look{.fill = ink.with_alpha(0.8f), .corner = 1, .rim = colors::white.with_alpha(0.85f), .rim_width = 0.05f});
  auto& filling = bar.add<Image>(size - 0.04f, Look{.corner = 1});
  // The captured reference holds because this step lives on the same object as the filling.
  bar.add<EachFrame>([&filling] {
    const Color colour = colour_at(filling.fill_amount());
    filling.look.fill = blend(colour, colors::white, 0.25f);
    filling.look.fill_below = colour;
  });
  return filling;
}

}  // namespace content::ui
