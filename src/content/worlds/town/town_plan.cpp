/*
 * Describes the town as data: the road graph, the loops that traffic and walkers follow, the
 * areas, stops and pumps. Streets, loops and areas are written as separate coordinates on one
 * grid, 100 apart in x and 90 in z, so a street that moves must be changed in each of them. plan()
 * puts the pieces together once and hands out the same object to every caller.
 */
#include "content/worlds/town/town_plan.h"

namespace content::town {
namespace {

using Kind = RoadGraph::Kind;
using Loop = WorldPlan::Loop;

/// Clockwise.
Loop ring_road() {
  return on_ground(
      {{-200, -150}, {-200, 150}, {-170, 180}, {170, 180}, {200, 150}, {200, -150}, {170, -180}, {-170, -180}});
}

RoadGraph roads() {
  RoadGraph graph;
  Loop ring = ring_road();
  // A way is an open line, so the first point is repeated to close the ring.
  ring.push_back(ring.front());
  graph.add_way(ring, street_width);
  for (const float x : {-100.f, 0.f, 100.f}) graph.add_way(on_ground({{x, -180}, {x, 180}}), street_width);
  for (const float z : {-90.f, 90.f}) {
    graph.add_way(on_ground({{-200, z}, {-100, z}, {0, z}, {100, z}, {200, z}}), street_width);
  }
  // Starts at -100 because the park fills the land west of it; footpaths carry on from there.
  graph.add_way(on_ground({{-100, 0}, {0, 0}, {100, 0}, {200, 0}}), street_width);

  // Each driveway has both ends on a street, so a vehicle can drive in at one and out at the
  // other.
  graph.add_way(on_ground({{-50, -180}, {-50, -90}}), 12, Kind::driveway);
  graph.add_way(on_ground({{0, -135}, {100, -135}}), 10, Kind::driveway);
  graph.add_way(on_ground({{154, 0}, {154, 26}, {100, 26}}), 10, Kind::driveway);
  graph.add_way(on_ground({{132, -90}, {132, -55}, {100, -55}}), 10, Kind::driveway);
  graph.add_way(on_ground({{-100, 116}, {-133, 116}, {-133, 90}}), 10, Kind::driveway);

  constexpr float path_width = 4;
  graph.add_way(
      on_ground(
          {{-122, 0}, {-128, 40}, {-150, 58}, {-172, 40}, {-180, 0}, {-172, -40}, {-150, -58}, {-128, -40}, {-122, 0}}),
      path_width, Kind::footpath);
  // Each gate path ends exactly on a corner of the loop above and starts at the middle of a park
  // side, where build_park leaves its hedge open.
  for (const auto& gate : {on_ground({{-100, 0}, {-122, 0}}), on_ground({{-200, 0}, {-180, 0}}),
                           on_ground({{-150, 90}, {-150, 58}}), on_ground({{-150, -90}, {-150, -58}})}) {
    graph.add_way(gate, path_width, Kind::footpath);
  }
  return graph;
}

/// The streets round the land from (`left`, `near`) to (`right`, `far`), clockwise, with the ring road's cut corners.
Loop round_blocks(float left, float near, float right, float far) {
  Loop loop;
  const Loop corners = on_ground({{left, near}, {left, far}, {right, far}, {right, near}});
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3 corner = corners[i];
    // Only the ring's four outer corners fail this test, and each becomes two points 30 along its
    // sides. With (-200, 90, 0, 180), the corner (-200, 180) gives (-200, 150) and then (-170,
    // 180), as in ring_road. Taking the previous neighbour, i + 3, first keeps the loop clockwise.
    if (std::abs(corner.x) < 200 || std::abs(corner.z) < 180) {
      loop.push_back(corner);
      continue;
    }
    for (const size_t neighbour : {i + 3, i + 1}) loop.push_back(move_towards(corner, corners[neighbour % 4], 30));
  }
  return loop;
}

std::vector<Loop> traffic_loops() {
  const Loop ring = ring_road();
  // The ring is reversed, so its traffic runs against the clockwise block loops on the streets
  // they share.
  return {Loop(ring.rbegin(), ring.rend()),  round_blocks(-200, 90, 0, 180), round_blocks(0, 90, 200, 180),
          round_blocks(-200, -90, -100, 90), round_blocks(-100, 0, 0, 90),   round_blocks(0, 0, 200, 90),
          round_blocks(-100, -90, 0, 0),     round_blocks(0, -90, 100, 0),   round_blocks(100, -180, 200, 0),
          round_blocks(-200, -180, 100, -90)};
}

std::vector<Loop> pavement_loops() {
  // The park is walked round as a whole, so its two grid blocks are left out below: 14 blocks and
  // the park make 15 loops.
  std::vector<Loop> loops{round_blocks(-200, -90, -100, 90)};
  for (float left = -200; left < 200; left += 100) {
    for (float near = -180; near < 180; near += 90) {
      const bool in_park = left == -200 && (near == -90 || near == 0);
      if (!in_park) loops.push_back(round_blocks(left, near, left + 100, near + 90));
    }
  }
  return loops;
}

std::vector<WorldPlan::Area> areas() {
  using Use = WorldPlan::Area::Kind;
  // The pond's rectangle equals the one that build_pond claims; keep the two in step.
  std::vector<WorldPlan::Area> areas{{Use::built_up, {-100, -180, 200, 270}},
                                     {Use::built_up, {100, 0, 100, 90}},
                                     {Use::green, {-200, -90, 100, 180}},
                                     {Use::water, {-168, -30, 36, 60}},
                                     {Use::water, {-250, -250, 500, 45}}};
  for (const Rect yard :
       {depot_yard, works_car_park, museum_car_park, station_forecourt, elm_forecourt, town_square, market_square}) {
    areas.push_back({Use::paved, yard});
  }
  return areas;
}

}  // namespace

const WorldPlan& plan() {
  // Built on the first call and constant afterwards, so references to it and its road graph stay
  // valid until the program ends.
  static const WorldPlan town{
      .extent = {-250, -250, 500, 500},
      .roads = roads(),
      .areas = areas(),
      .stops = {boating_lake, church,    cinema,       elm_street, high_street, hill_view,     hospital,
                lakeside,     library,   maple_avenue, market,     museum,      orchard_close, park_gate,
                post_office,  rose_lane, school,       stadium,    tower_flats, town_hall,     workshops},
      .pumps = {station_pump, elm_pump, depot_pump},
      .traffic_loops = traffic_loops(),
      .pavement_loops = pavement_loops(),
      .free_drive_start = beside("Market Street", {0, -75}, north, 2.5f),
  };
  return town;
}

}  // namespace content::town
