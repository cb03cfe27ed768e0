#include "content/worlds/farm/farm_plan.h"

namespace content::farm {
namespace {

using Kind = RoadGraph::Kind;
using Loop = WorldPlan::Loop;

/// Where the ground is made level, and how far it takes to blend back into the rolling fields.
struct Pad {
  Rect ground;
  float blend = 30;
};

constexpr Rect around(Vec3 point, float radius) { return {point.x - radius, point.z - radius, 2 * radius, 2 * radius}; }

/// The village, the farmyards and the yards of the works.
constexpr Rect level_grounds[] = {
    {12, 32, 196, 176},  // the village
    quarry_yard,          timber_yard_ground, crane_yard_ground,
    building_site_ground, depot_ground,       {-150, 5, 48, 50},  // Brook Farm
    {-175, 158, 60, 40},                                          // Hill Farm
    {-90, -118, 50, 40},                                          // Meadow Farm
    {-60, 172, 40, 30},                                           // the mill
};

const std::vector<Pad>& pads() {
  static const std::vector<Pad> all = [] {
    std::vector<Pad> pads;
    // Grown, so that the lanes beside them are level too and their verges meet the yards without a step.
    for (const Rect ground : level_grounds)
      pads.push_back({{ground.x - 16, ground.y - 16, ground.width + 32, ground.height + 32}});
    for (const Place& place : {apple_orchard,  pear_orchard,    cherry_orchard,  plum_orchard,      hill_farm,
                               brook_farm,     meadow_farm,     market,          farm_shop,         village_stall,
                               mill_stall,     riverside_stall, corn_field_gate, barley_field_gate, sheep_field_gate,
                               cow_field_gate, bridge_barrier,  quarry_barrier,  orchard_pump,      depot_pump}) {
      pads.push_back({around(place.position, 22)});
    }
    return pads;
  }();
  return all;
}

float distance_outside(Rect area, Vec2 point) {
  const Vec2 gap = glm::max(glm::max(area.min() - point, point - area.max()), Vec2{0});
  return glm::length(gap);
}

float rolling(Vec2 p) {
  return 2.6f * std::sin(p.x * 0.022f + 0.7f) * std::cos(p.y * 0.019f - 0.4f) +
         0.7f * std::sin(p.x * 0.037f - p.y * 0.031f + 2);
}

/// The rolling fields, levelled where people build, before the lanes and the river shape them.
float field_height(Vec2 point) {
  float level = 0;
  for (const Pad& pad : pads())
    level = std::max(level, 1 - glm::smoothstep(0.f, pad.blend, distance_outside(pad.ground, point)));
  const float from_river = std::abs(point.y - river_centre(point.x));
  level = std::max(level, 1 - glm::smoothstep(river_half_width + 25, river_half_width + 55, from_river));
  return rolling(point) * (1 - level);
}

/// How far the ring's corners are cut back.
constexpr float ring_cut = 12;

/// Clockwise.
Loop ring_corners() {
  constexpr float cut = 200 - ring_cut;
  return {{-200, 0, -cut}, {-200, 0, cut}, {-cut, 0, 200}, {cut, 0, 200},
          {200, 0, cut},   {200, 0, -cut}, {cut, 0, -200}, {-cut, 0, -200}};
}

/// Through the corners, with points at most 20 m apart that follow the fields. A closed loop returns to its start.
std::vector<Vec3> on_fields(const std::vector<Vec3>& corners, bool closed = false) {
  std::vector<Vec3> line;
  const size_t legs = corners.size() - (closed ? 0 : 1);
  for (size_t i = 0; i < legs; ++i) {
    const Vec3 from = corners[i], to = corners[(i + 1) % corners.size()];
    const int steps = std::max(1, int(std::ceil(flat_distance(from, to) / 20)));
    for (int step = 0; step < steps; ++step) line.push_back(glm::mix(from, to, float(step) / float(steps)));
  }
  if (!closed) line.push_back(corners.back());
  for (Vec3& point : line) point.y = field_height({point.x, point.z});
  return line;
}

RoadGraph roads() {
  RoadGraph graph;
  std::vector<Vec3> ring = on_fields(ring_corners(), true);
  ring.push_back(ring.front());
  graph.add_way(ring, lane_width, Kind::driveway);

  // Lanes across the country, each from ring to ring.
  graph.add_way(on_fields(on_ground({{-100, -200}, {-100, -120}, {-100, 100}, {-100, 200}})), lane_width,
                Kind::driveway);
  graph.add_way(on_fields(on_ground({{20, -200}, {20, -120}, {20, 40}})), lane_width, Kind::driveway);
  graph.add_way(on_fields(on_ground({{130, -200}, {130, -120}, {130, 40}})), lane_width, Kind::driveway);
  graph.add_way(on_fields(on_ground({{-200, -120}, {-100, -120}, {20, -120}, {130, -120}, {200, -120}})), lane_width,
                Kind::driveway);
  graph.add_way(on_fields(on_ground({{-200, 100}, {-100, 100}, {20, 100}})), lane_width, Kind::driveway);
  graph.add_way(on_fields(on_ground({{20, 100}, {20, 200}})), lane_width, Kind::driveway);

  // The village streets.
  graph.add_way(on_fields(on_ground({{20, 40}, {75, 40}, {130, 40}, {200, 40}})), street_width);
  graph.add_way(on_fields(on_ground({{20, 40}, {20, 100}, {75, 100}, {130, 100}, {200, 100}})), street_width);
  graph.add_way(on_fields(on_ground({{75, 40}, {75, 100}})), street_width);
  graph.add_way(on_fields(on_ground({{130, 40}, {130, 100}, {130, 200}})), street_width);
  return graph;
}

/// The lanes round the land from (`left`, `near`) to (`right`, `far`), clockwise, with the ring's cut corners.
Loop round_fields(float left, float near, float right, float far) {
  Loop loop;
  const Loop corners = on_ground({{left, near}, {left, far}, {right, far}, {right, near}});
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3 corner = corners[i];
    if (std::abs(corner.x) < 200 || std::abs(corner.z) < 200) {
      loop.push_back(corner);
      continue;
    }
    for (const size_t neighbour : {i + 3, i + 1})
      loop.push_back(move_towards(corner, corners[neighbour % 4], ring_cut));
  }
  return on_fields(loop, true);
}

std::vector<Loop> traffic_loops() {
  const Loop ring = ring_corners();
  return {on_fields(Loop(ring.rbegin(), ring.rend()), true),
          round_fields(-200, -200, -100, -120),
          round_fields(-100, -120, 20, 100),
          round_fields(130, -200, 200, -120),
          round_fields(20, 100, 130, 200),
          round_fields(130, 40, 200, 100),
          round_fields(-200, 100, -100, 200)};
}

std::vector<Loop> pavement_loops() {
  return {round_fields(20, 40, 75, 100), round_fields(75, 40, 130, 100), round_fields(130, 40, 200, 100),
          round_fields(20, 100, 130, 200), round_fields(130, 100, 200, 200)};
}

std::vector<WorldPlan::Area> areas() {
  using Use = WorldPlan::Area::Kind;
  std::vector<WorldPlan::Area> areas{{Use::green, {-250, -250, 500, 500}}, {Use::built_up, {20, 40, 180, 160}}};
  for (float x = -250; x < 250; x += 25) {
    const float z = river_centre(x + 12.5f);
    areas.push_back({Use::water, {x, z - river_half_width, 25, 2 * river_half_width}});
  }
  for (const Rect yard :
       {quarry_yard, timber_yard_ground, crane_yard_ground, building_site_ground, depot_ground, market_square}) {
    areas.push_back({Use::paved, yard});
  }
  return areas;
}

/// How far the nearest edge of a lane or street is, and the height of the road there, looking `reach` metres about.
std::pair<float, float> nearest_road(const RoadGraph& graph, Vec2 point, float reach) {
  float best = 1e9f, height = 0;
  for (const RoadGraph::Road& road : graph.roads()) {
    const Vec3 from = graph.junctions()[size_t(road.from)], to = graph.junctions()[size_t(road.to)];
    const Vec2 a{from.x, from.z}, b{to.x, to.z};
    const Vec2 low = glm::min(a, b) - reach, high = glm::max(a, b) + reach;
    if (glm::any(glm::lessThan(point, low)) || glm::any(glm::greaterThan(point, high))) continue;
    const float share = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
    const float distance = glm::distance(point, glm::mix(a, b, share)) - road.width / 2;
    if (distance < best) best = distance, height = glm::mix(from.y, to.y, share);
  }
  return {best, height};
}

}  // namespace

float river_centre(float x) { return -30 + 16 * std::sin(x / 65); }

float ground_height(Vec2 point) {
  float height = field_height(point);
  // Level across the lanes, so that no wheel hangs over a drop at the edge.
  const auto [to_road, road_height] = nearest_road(plan().roads, point, pavement_width + 20);
  height = glm::mix(road_height, height, glm::smoothstep(pavement_width + 1, pavement_width + 16, to_road));
  const float from_river = std::abs(point.y - river_centre(point.x));
  constexpr float bed = -2.4f, bank = river_half_width + 2.5f;
  if (from_river >= bank) return height;
  return std::min(height, glm::mix(bed, 0.f, glm::smoothstep(river_half_width - 3, bank, from_river)));
}

const WorldPlan& plan() {
  static const WorldPlan farm{
      .extent = {-250, -250, 500, 500},
      .roads = roads(),
      .areas = areas(),
      .stops = {apple_orchard,   pear_orchard,      cherry_orchard,   plum_orchard,
                hill_farm,       brook_farm,        meadow_farm,      market,
                farm_shop,       village_stall,     mill_stall,       riverside_stall,
                corn_field_gate, barley_field_gate, sheep_field_gate, cow_field_gate,
                bridge_barrier,  quarry_barrier,    quarry,           quarry_face,
                rock_hopper,     building_site,     dig_pit,          dump_spot,
                machine_depot,   timber_yard,       crane_yard},
      .pumps = {orchard_pump, depot_pump},
      .traffic_loops = traffic_loops(),
      .pavement_loops = pavement_loops(),
      .free_drive_start = gate("Mill Lane", {20, 60}, north, 2.5f),
  };
  return farm;
}

}  // namespace content::farm
