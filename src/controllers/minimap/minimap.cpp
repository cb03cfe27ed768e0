/*
 * Paints the map from the back to the front: the picture, the route, the icons and last the
 * target's own icon. Everything is placed relative to the target, with its heading as up, so the
 * picture is turned by the same heading as the points.
 */
#include "controllers/minimap/minimap.h"

namespace controllers {

void Minimap::paint(Painter& painter) const {
  if (!target) return;
  const Vec3 centre = target->position();
  const float heading = target->heading(), radius = settings.diameter / 2;
  const Vec3 ahead = direction_of(heading), right = right_of(ahead);
  const auto on_map = [&](Vec3 point) {
    // The range lands on the rim: by default 42.5 m straight ahead becomes (0, 0.725) of a radius
    // of 1.45.
    return Vec2{glm::dot(point - centre, right), glm::dot(point - centre, ahead)} * (radius / settings.range);
  };
  const auto dot = [&](Vec2 at, float size, Color color) {
    painter.box({.centre = at, .size = Vec2{size}, .corner = size, .color = color});
  };

  // The window is a square of twice the range, as a share of the extent: 170 m of 1000 m is 0.17.
  const Vec2 uv_corner = (Vec2{centre.x, centre.z} - settings.range - extent_.min()) / extent_.width;
  const float uv_size = 2 * settings.range / extent_.width;
  painter.box({.size = Vec2{settings.diameter},
               .corner = radius,
               .texture = picture_,
               .uv = {uv_corner.x, uv_corner.y, uv_size, uv_size},
               .uv_turn = heading});

  constexpr float route_width = 0.13f;
  for (const Vec3 point : route) {
    if (glm::length(on_map(point)) < radius - route_width / 2) dot(on_map(point), route_width, settings.route_color);
  }
  // Two passes, so that icons which stay on the rim cover the others.
  for (const bool on_top : {false, true}) {
    for (const MapIcon* marker : MapIcon::all()) {
      if (!marker->is_live() || marker->stays_on_rim != on_top) continue;
      Vec2 at = on_map(marker->object().position());
      const float overshoot = glm::length(at) / (radius - marker->size / 2);
      if (overshoot > 1 && !marker->stays_on_rim) continue;
      // An overshoot of 2 halves the position, which puts the icon just inside the rim; below 1
      // nothing changes.
      at /= std::max(1.f, overshoot);
      dot(at, marker->size, marker->icon ? colors::white : marker->color);
      if (!marker->icon) continue;
      // The smaller disc leaves a white ring of the one beneath.
      dot(at, marker->size * 0.86f, marker->color);
      painter.icon(marker->icon, at, marker->size * 0.62f, colors::white);
    }
  }
  painter.glyph(settings.own_icon, Vec2{-0.23f}, 0.46f, colors::white, 0.4f);
  painter.icon(settings.own_icon, Vec2{0}, 0.46f, settings.own_color);
}

}  // namespace controllers
