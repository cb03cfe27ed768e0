#include "content/worlds/road_meshes.h"

#include "content/art/palette.h"

namespace content {
namespace {

using Kind = RoadGraph::Kind;

constexpr float corner_radius = 5.5f;
constexpr float paint_level = asphalt_level + 0.02f;
constexpr Color road_paint = palette::white.shaded(0.95f);

/// A road as it leaves a junction.
struct Arm {
  int from, to;
  Vec3 origin, direction;  ///< The direction is one metre long on the map, and rises with the road.
  float length, half_width;
  Kind kind;

  Vec3 point(float along, float aside) const { return origin + direction * along + right_of(direction) * aside; }
  /// How far to the right one turns from here into another arm, in 0..360.
  float angle_to(const Arm& other) const { return wrap_degrees(heading_of(other.direction) - heading_of(direction)); }
};

Arm arm_of(const RoadGraph& graph, const RoadGraph::Road& road, int from) {
  const int to = road.from + road.to - from;
  const Vec3 origin = graph.junctions()[size_t(from)], end = graph.junctions()[size_t(to)];
  const float length = flat_distance(origin, end);
  return {from, to, origin, (end - origin) / length, length, road.width / 2, road.kind};
}

/// What lies next to one side of a street at the junction that it leaves.
struct Corner {
  Arm street;          ///< The next one round; the same one at a dead end.
  float angle;         ///< Between the two, across the land.
  float setback;       ///< Where the straight kerb begins.
  float dropped_kerb;  ///< How far a driveway or path lowers the kerb.
};

/// `side` is 1 for the right and -1 for the left.
Corner corner_beside(const RoadGraph& graph, const Arm& arm, float side) {
  Corner corner{arm, 360, 0, 0};
  for (const int road : graph.roads_at(arm.from)) {
    const Arm other = arm_of(graph, graph.roads()[size_t(road)], arm.from);
    if (other.to == arm.to) continue;
    const float angle = wrap_degrees(side * arm.angle_to(other));
    if (other.kind == Kind::street && angle < corner.angle) corner.street = other, corner.angle = angle;
    if (other.kind != Kind::street && angle < 135) corner.dropped_kerb = other.half_width;
  }
  if (corner.angle < 179) {
    const float radians = glm::radians(corner.angle);
    corner.setback = (corner.street.half_width + corner_radius + (arm.half_width + corner_radius) * std::cos(radians)) /
                     std::sin(radians);
    corner.dropped_kerb = 0;
  }
  return corner;
}

void add_band(MeshKit& kit, Vec3 from, Vec3 to, float width, Color color) {
  const Vec3 aside = right_of(glm::normalize(to - from)) * width / 2.f;
  kit.face({from - aside, to - aside, to + aside, from + aside}, color);
}

/// A cut through half a street.
struct Section {
  Vec3 centre, kerb, outwards;
  bool dropped = false;
};

/// Joins two sections; the land is on the right of someone going from `a` to `b`.
void join(SceneryBuilder& builder, const Section& a, const Section& b) {
  MeshKit& kit = builder.ground_at(a.kerb);
  const auto at = [](const Section& section, Vec2 spot) {
    return section.kerb + section.outwards * spot.x +
           y_axis * (section.dropped ? std::min(spot.y, asphalt_level + 0.02f) : spot.y);
  };
  const auto strip = [&](MeshKit& into, Vec2 inner, Vec2 outer, Color color) {
    into.face({at(a, inner), at(b, inner), at(b, outer), at(a, outer)}, color);
  };
  const Vec3 sunk = y_axis * asphalt_level;
  kit.face({a.centre + sunk, b.centre + sunk, b.kerb + sunk, a.kerb + sunk}, palette::asphalt);
  const float width = builder.pavement_width;
  strip(kit, {0, asphalt_level}, {0.08f, pavement_level}, palette::pavement.shaded(0.7f));
  strip(kit, {0.08f, pavement_level}, {width, pavement_level},
        palette::pavement.shaded(a.dropped && b.dropped ? 0.85f : 1));

  MeshKit& trim = builder.chunk_at(a.kerb).trim;
  strip(trim, {-0.45f, asphalt_level + 0.01f}, {0, asphalt_level + 0.01f}, palette::asphalt.shaded(0.86f));
  if (a.dropped || b.dropped) return;
  const float top = pavement_level + 0.01f;
  strip(trim, {0.08f, top}, {0.4f, top}, blend(palette::pavement, palette::white, 0.6f));
  strip(trim, {width, pavement_level}, {width + 0.1f, verge_level}, palette::pavement.shaded(0.85f));
  const float slabs = std::ceil(glm::distance(a.kerb, b.kerb) / 2.5f);
  for (float i = 0; i < slabs; ++i) {
    const auto joint = [&](float out) { return glm::mix(at(a, {out, top}), at(b, {out, top}), i / slabs); };
    add_band(trim, joint(0.4f), joint(width), 0.06f, palette::pavement.shaded(0.88f));
  }
}

/// The right half of a street, and the corner that leads into it.
void lay_half_street(SceneryBuilder& builder, const Arm& arm, const Arm& back) {
  const Corner first = corner_beside(builder.roads, arm, 1), last = corner_beside(builder.roads, back, -1);
  const Vec3 right = right_of(arm.direction);
  std::vector<Section> sections;

  if (const float turn = 180 - first.angle; std::abs(turn) > 1) {
    const float radius = turn > 0 ? corner_radius : -arm.half_width, steps = std::ceil(std::abs(turn) / 15);
    const Vec3 pivot = arm.point(first.setback, arm.half_width + radius);
    if (turn > 0) sections.push_back({first.street.point(first.setback, 0), Vec3{0}, Vec3{0}});
    for (float step = steps; step >= 0; --step) {
      const Vec3 outwards = direction_of(heading_of(right) - turn * step / steps);
      sections.push_back({arm.origin, pivot - outwards * radius, outwards});
    }
    if (turn > 0) sections[0].kerb = sections[1].kerb, sections[0].outwards = sections[1].outwards;
  }

  const auto cut = [&](float along, bool dropped) {
    sections.push_back({arm.point(along, 0), arm.point(along, arm.half_width), right, dropped});
  };
  const auto ramp = [](const Corner& corner) {
    return corner.dropped_kerb > 0 ? corner.dropped_kerb + 1 : corner.setback;
  };
  const float from = ramp(first), to = arm.length - ramp(last), steps = std::ceil((to - from) / 20);
  if (first.dropped_kerb > 0) cut(0, true), cut(first.dropped_kerb, true);
  for (float step = 0; step <= steps; ++step) cut(glm::mix(from, to, step / steps), false);
  if (last.dropped_kerb > 0) cut(arm.length - last.dropped_kerb, true), cut(arm.length, true);
  for (size_t i = 1; i < sections.size(); ++i) join(builder, sections[i - 1], sections[i]);
}

int count_roads(const RoadGraph& graph, int junction, Kind kind) {
  const std::vector<int>& roads = graph.roads_at(junction);
  return int(
      std::count_if(roads.begin(), roads.end(), [&](int road) { return graph.roads()[size_t(road)].kind == kind; }));
}

/// Paints the crossing and stop line where a street leaves a junction. Returns where the centre line may begin.
float mark_street_end(SceneryBuilder& builder, const Arm& arm) {
  if (count_roads(builder.roads, arm.from, Kind::street) < 3) return 0;
  const float start = arm.half_width + corner_radius - 0.5f, end = start + 3;
  const auto point = [&](float along, float aside) { return arm.point(along, aside) + y_axis * paint_level; };
  for (float aside = 1 - arm.half_width; aside < arm.half_width - 0.7f; aside += 8 / 7.f) {
    paint_line(builder, point(start, aside), point(end, aside), 0.6f, road_paint);
  }
  paint_line(builder, point(end + 1.4f, 0.6f - arm.half_width), point(end + 1.4f, 0), 0.35f, road_paint);
  return end + 1.2f;
}

/// A manhole cover or a mended patch.
void add_wear(SceneryBuilder& builder, Vec3 spot, Vec3 direction) {
  spot.y -= 0.01f;
  if (builder.random.one_in(2)) {
    builder.chunk_at(spot).trim.lathe(spot, {{0.55f, 0}, {0, 0}}, palette::asphalt.shaded(0.8f), 10);
  } else {
    add_band(builder.chunk_at(spot).trim, spot, spot + direction * builder.random.between(2, 5), 1.7f,
             palette::asphalt.shaded(0.94f));
  }
}

void mark_street(SceneryBuilder& builder, const Arm& arm, const Arm& back) {
  const float from = mark_street_end(builder, arm), to = arm.length - mark_street_end(builder, back);
  const float dashes = std::round((to - from) / 6), period = (to - from) / dashes;
  for (float dash = 0; dash < dashes; ++dash) {
    const Vec3 start = arm.point(from + period * (dash + 0.25f), 0) + y_axis * paint_level;
    paint_line(builder, start, start + arm.direction * period / 2.f, 0.22f, road_paint);
    if (builder.random.one_in(4))
      add_wear(builder,
               start + right_of(arm.direction) * builder.random.between(1.6f, 2.8f) * (int(dash) % 2 ? 1.f : -1.f),
               arm.direction);
  }
}

/// The first half of a driveway or footpath, with a round joint. It lies just below the streets that it meets.
void lay_track(SceneryBuilder& builder, const Arm& arm) {
  const Color color = arm.kind == Kind::driveway ? palette::asphalt.shaded(1.1f) : palette::sand;
  const Vec3 level = y_axis * (asphalt_level - 0.01f);
  MeshKit& kit = builder.ground_at(arm.origin);
  const float half = arm.half_width;
  add_band(kit, arm.origin + level, arm.point(arm.length / 2, 0) + level, 2 * half, color);
  if (count_roads(builder.roads, arm.from, Kind::street) == 0)
    kit.lathe(arm.origin + level, {{half, 0}, {0, 0}}, color, 16);
}

}  // namespace

void lay_roads(SceneryBuilder& builder) {
  for (const RoadGraph::Road& road : builder.roads.roads()) {
    const Arm out = arm_of(builder.roads, road, road.from), back = arm_of(builder.roads, road, road.to);
    if (road.kind != Kind::street) {
      lay_track(builder, out);
      lay_track(builder, back);
      continue;
    }
    mark_street(builder, out, back);
    lay_half_street(builder, out, back);
    lay_half_street(builder, back, out);
  }
}

void paint_line(SceneryBuilder& builder, Vec3 from, Vec3 to, float width, Color color) {
  add_band(builder.ground_at(from), from, to, width, color);
}

}  // namespace content
