#include "content/art/country_props.h"
#include "content/art/farmyard.h"
#include "content/art/plants.h"
#include "content/art/street_furniture.h"
#include "content/worlds/farm/farm_sites.h"

namespace content::farm {
namespace {

using namespace palette;
using Kind = RoadGraph::Kind;

constexpr float verge_width = 1.8f;
/// From the lane's edge to the middle of its hedge or wall.
constexpr float boundary_out = verge_width + 0.7f;
constexpr Color paint = white.shaded(0.92f), verge = blend(grass, leaf, 0.4f), worn = blend(grass, sand, 0.55f);
constexpr Color blooms[] = {white, yellow, pink, blend(purple, powder, 0.4f), red.shaded(0.9f)};

/// One straight piece of lane between two junctions, flat on the map.
struct Stretch {
  Vec3 from, to, along, right;
  float length, half_width;
  bool from_crossing, to_crossing;

  Vec3 point(float distance, float aside) const { return glm::mix(from, to, distance / length) + right * aside; }
};

bool near_the_river(Vec3 point) { return std::abs(point.z - river_centre(point.x)) < river_half_width + 5; }

/// A dashed line down the middle: the lanes are wide enough for two, and the line keeps them apart.
void mark_centre(SceneryBuilder& builder, const Stretch& lane) {
  const float start = lane.from_crossing ? lane.half_width + 1.5f : 1;
  const float end = lane.length - (lane.to_crossing ? lane.half_width + 1.5f : 1);
  for (float at = start; at + 3 <= end; at += 7.5f) {
    const Vec3 a = lane.point(at, 0), b = lane.point(at + 3, 0);
    if (near_the_river(a) || near_the_river(b)) continue;
    const Vec3 lift = y_axis * (asphalt_level + 0.015f);
    paint_line(builder, a + lift, b + lift, 0.16f, paint);
  }
}

/// The grass verge beside one side, `side` 1 for the right, with a worn edge and flowers in it.
void lay_verge(SceneryBuilder& builder, const Stretch& lane, float side) {
  constexpr float piece = 4;
  for (float at = 0; at < lane.length - 0.1f; at += piece) {
    const float next = std::min(at + piece, lane.length);
    const Vec2 middle = on_map(lane.point((at + next) / 2, side * (lane.half_width + verge_width / 2)));
    if (near_the_river(lane.point(at, 0)) || !builder.is_free(middle, 0.6f)) continue;
    const auto at_land = [&](float distance, float out) {
      return builder.on_land(on_map(lane.point(distance, side * (lane.half_width + out)))) + y_axis * 0.03f;
    };
    MeshKit& kit = builder.land_detail_at(at_land(at, 0));
    const auto strip = [&](float inner, float outer, Color color) {
      Vec3 quad[] = {at_land(at, inner), at_land(next, inner), at_land(next, outer), at_land(at, outer)};
      if (side < 0) std::swap(quad[1], quad[3]);
      kit.face({quad[0], quad[1], quad[2], quad[3]}, color);
    };
    strip(0, 0.35f, worn);
    strip(0.35f, verge_width, verge.shaded(builder.random.between(0.95f, 1.04f)));
    if (!builder.random.one_in(3)) continue;
    const Color bloom = builder.random.pick(blooms);
    const float out = builder.random.between(0.7f, verge_width - 0.2f);
    for (int i = 0; i < 2; ++i) {
      const Vec3 foot = at_land(at + 1 + 0.6f * float(i), out + 0.3f * float(i));
      builder.chunk_at(foot).trim.lathe(foot, {{0.14f, 0}, {0.1f, 0.22f}, {0, 0.26f}}, bloom, 3);
    }
  }
}

/// The yards that machines drive into from the lanes, which no hedge or wall may close off.
bool borders_a_yard(Rect line) {
  constexpr Rect yards[] = {quarry_yard,          timber_yard_ground, crane_yard_ground,
                            building_site_ground, depot_ground,       market_square};
  for (const Rect yard : yards) {
    if (grown(yard, 8).overlaps(line)) return true;
  }
  return false;
}

/// A hedgerow or a dry-stone wall behind the verge, wherever the land there is open country.
void bound(SceneryBuilder& builder, const Stretch& lane, float side, bool walled) {
  const float out = side * (lane.half_width + boundary_out);
  const float start = lane.from_crossing ? 1.5f : 0, end = lane.length - (lane.to_crossing ? 1.5f : 0);
  const Vec2 a = on_map(lane.point(start, out)), b = on_map(lane.point(end, out));
  const Rect line = grown({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}, 0.7f);
  if (near_the_river(lane.point(0, 0)) || near_the_river(lane.point(lane.length, 0)) || !builder.is_free(line) ||
      borders_a_yard(line))
    return;
  // Now and then a gate into the meadow instead.
  if (builder.random.one_in(7)) {
    const Vec2 middle = (a + b) / 2.f;
    const float heading = heading_of(lane.along) + 90;
    builder.place(field_gate(3.4f), middle, heading);
    builder.run(a, middle - on_map(lane.along) * 2.f,
                [walled](float length) { return walled ? stone_wall(length) : hedge(length, 1.6f); });
    builder.run(middle + on_map(lane.along) * 2.f, b,
                [walled](float length) { return walled ? stone_wall(length) : hedge(length, 1.6f); });
  } else {
    builder.run(a, b, [walled](float length) { return walled ? stone_wall(length) : hedge(length, 1.6f); });
  }
  builder.claim(line);
}

/// Where the lanes meet, a fingerpost to a place down one of them.
struct Fingerpost {
  Vec2 junction;
  std::u32string_view text;
};
constexpr Fingerpost fingerposts[] = {
    {{-100, 100}, U"Brook Farm"},   {{20, 100}, U"Village"},   {{-100, -120}, U"Meadow Farm"},
    {{20, -120}, U"Building Site"}, {{130, -120}, U"Depot"},   {{-200, 100}, U"Orchards"},
    {{20, 200}, U"Windmill"},       {{-200, -120}, U"Quarry"}, {{200, 40}, U"Market"},
};

void put_up_fingerposts(SceneryBuilder& builder) {
  for (const Fingerpost& sign : fingerposts) {
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
      const Vec2 spot = sign.junction + corner * (lane_width / 2 + 1.4f);
      if (!builder.is_free(spot, 0.5f)) continue;
      builder.place(signpost(sign.text, {2.2f, 0.45f}, blend(white, cream, 0.5f).shaded(0.5f), 2.2f), spot,
                    corner.x * corner.y > 0 ? 45 : -45);
      builder.claim({spot.x - 0.5f, spot.y - 0.5f, 1, 1});
      break;
    }
  }
}

}  // namespace

void dress_lanes(SceneryBuilder& builder) {
  const RoadGraph& roads = builder.roads;
  put_up_fingerposts(builder);
  float since_milestone = 60;
  for (size_t index = 0; index < roads.roads().size(); ++index) {
    const RoadGraph::Road& road = roads.roads()[index];
    if (road.kind == Kind::street) continue;
    const Vec3 from = roads.junctions()[size_t(road.from)], to = roads.junctions()[size_t(road.to)];
    const float length = flat_distance(from, to);
    if (length < 1) continue;
    const Vec3 along = glm::normalize(Vec3{to.x - from.x, 0, to.z - from.z});
    const Stretch lane{from,
                       to,
                       along,
                       right_of(along),
                       length,
                       road.width / 2,
                       roads.roads_at(road.from).size() > 2,
                       roads.roads_at(road.to).size() > 2};
    mark_centre(builder, lane);
    // Stone walls in the stony south, near the quarry; hedgerows among the orchards and farms of the north.
    const bool walled = (from.z + to.z) / 2 < -60;
    for (const float side : {-1.f, 1.f}) bound(builder, lane, side, walled);
    for (const float side : {-1.f, 1.f}) lay_verge(builder, lane, side);
    since_milestone += length;
    const Vec2 stone = on_map(lane.point(length / 2, -(lane.half_width + 1.1f)));
    if (since_milestone > 150 && !near_the_river(lane.point(length / 2, 0)) && builder.is_free(stone, 0.4f)) {
      builder.place(milestone(), stone, heading_of(right_of(along)) + 180);
      since_milestone = 0;
    }
  }
}

}  // namespace content::farm
