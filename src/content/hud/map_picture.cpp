/*
 * Paints a world's plan into a square texture, pixel by pixel. draw lays down the areas, then the
 * roads over them, through a MapPainter that turns ground coordinates into pixels; map_picture
 * keeps the result for each plan, so the work is done at the first request.
 */
#include "content/hud/map_picture.h"

#include <map>

#include "content/art/palette.h"
#include "controllers/roads/lane.h"

namespace content {
namespace {

constexpr int side = 512;

class MapPainter {
 public:
  // One scale, taken from the width, serves both axes, so the extent should be square. A width of
  // 256 m gives 0.5 m per pixel.
  explicit MapPainter(const Rect& extent) : extent_(extent), metres_per_pixel_(extent.width / side) {}

  void fill(const Rect& ground, Color color) {
    paint(ground.min(), ground.max(), color, [](Vec2) { return 1.f; });
  }
  void stroke(Vec3 from, Vec3 to, float width, Color color) {
    const Vec2 a{from.x, from.z}, b{to.x, to.z};
    paint(glm::min(a, b) - width, glm::max(a, b) + width, color, [&](Vec2 ground) {
      const Vec3 point{ground.x, 0, ground.y};
      const float outside =
          flat_distance(point, controllers::nearest_on_segment(flat(from), flat(to), point)) - width / 2;
      // Softens the edge over one pixel: coverage is 0.5 on the edge, 1 from half a pixel inside
      // and 0 from half a pixel outside.
      return clamp01(0.5f - outside / metres_per_pixel_);
    });
  }

  const std::shared_ptr<Texture> picture =
      std::make_shared<Texture>(side, side, blend(palette::grass, palette::cream, 0.35f));

 private:
  template <class Coverage>
  void paint(Vec2 low, Vec2 high, Color color, Coverage coverage) {
    const auto pixel_of = [&](Vec2 ground) {
      return glm::clamp(glm::ivec2((ground - extent_.min()) / metres_per_pixel_), 0, side);
    };
    const glm::ivec2 first = pixel_of(low), end = pixel_of(high);
    const Rgba8 paint = to_rgba8(color);
    for (int y = first.y; y < end.y; ++y) {
      for (int x = first.x; x < end.x; ++x) {
        const float share = coverage(extent_.min() + (Vec2(x, y) + 0.5f) * metres_per_pixel_);
        Rgba8& pixel = picture->at(x, y);
        const auto mix = [share](uint8_t under, uint8_t over) { return uint8_t(under + (over - under) * share); };
        pixel = {mix(pixel.r, paint.r), mix(pixel.g, paint.g), mix(pixel.b, paint.b), 255};
      }
    }
  }

  Rect extent_;
  float metres_per_pixel_;
};

TexturePtr draw(const WorldPlan& plan) {
  // Indexed by the area's kind, so the order must match the enumeration and a new kind needs a
  // colour here.
  constexpr Color area_colors[] = {palette::cream, palette::grass, palette::pavement, palette::water};
  MapPainter painter(plan.extent);
  for (const WorldPlan::Area& area : plan.areas) painter.fill(area.ground, area_colors[size_t(area.kind)]);

  using Kind = RoadGraph::Kind;
  // Painted in this order, so streets cover driveways and footpaths where they meet.
  const std::pair<Kind, Color> layers[] = {
      {Kind::footpath, palette::sand}, {Kind::driveway, palette::rock}, {Kind::street, palette::asphalt}};
  for (const auto& [kind, color] : layers) {
    for (const RoadGraph::Road& road : plan.roads.roads()) {
      if (road.kind != kind) continue;
      painter.stroke(plan.roads.junctions()[size_t(road.from)], plan.roads.junctions()[size_t(road.to)],
                     road.width * 1.3f, color);
    }
  }
  return painter.picture;
}

}  // namespace

TexturePtr map_picture(const WorldPlan& plan) {
  // The address is the key: a plan must stay in place for as long as its picture is wanted, and
  // later changes to it are not picked up.
  static std::map<const WorldPlan*, TexturePtr> pictures;
  TexturePtr& picture = pictures[&plan];
  if (!picture) picture = draw(plan);
  return picture;
}

}  // namespace content
