/*
 * Puts together the harbour's WorldPlan from the places and rectangles in the header: the road
 * graph, the ground areas, the stops and the loops for traffic and walkers. Small helpers each
 * build one part by value, and plan() gathers them on its first call and hands out that same
 * object afterwards. is_land() stands apart from the plan and tests a point against the same quay
 * line, headland and pier decks.
 */
#include "content/worlds/harbour/harbour_plan.h"

namespace content::harbour {
namespace {

using Kind = RoadGraph::Kind;
using Loop = WorldPlan::Loop;

/// The streets round the town, clockwise: the quay street is its north side.
Loop ring_road() { return on_ground({{-200, -190}, {-200, -6}, {150, -6}, {150, -190}}); }

RoadGraph roads() {
  RoadGraph graph;
  // ring_road() gives four corners without repeating the first, so the first is added again to
  // close the way along the south street.
  Loop ring = ring_road();
  ring.push_back(ring.front());
  graph.add_way(ring, street_width);
  for (const float x : {-150.f, -50.f, 50.f}) graph.add_way(on_ground({{x, -190}, {x, -90}, {x, -6}}), street_width);
  // This street names a point at each x of the streets above, and they name z = -90, so the
  // crossings are points of both ways.
  graph.add_way(on_ground({{-200, -90}, {-150, -90}, {-50, -90}, {50, -90}, {150, -90}}), street_width);

  // Into the market hall, through its door.
  graph.add_way(on_ground({{0, -90}, {0, -101}}), 9, Kind::driveway);
  // The forecourt of the fuel pump, and into the container yard from the quay street, and up the headland to the
  // lighthouse.
  graph.add_way(on_ground({{-200, -130}, {-165, -130}}), 8, Kind::driveway);
  // Ends at z = -16, half a metre inside the container yard, whose north edge is at -81.5 + 66 =
  // -15.5.
  graph.add_way(on_ground({{100, -6}, {100, -16}}), 12, Kind::driveway);
  graph.add_way(on_ground({{150, -6}, {190, -6}, {190, 110}}), lane_width, Kind::driveway);
  // From Dock Road to the gate of the pen.
  graph.add_way(on_ground({{150, pen_gate.position.z}, {pen.x, pen_gate.position.z}}), pen_gate_width, Kind::driveway);
  return graph;
}

/// The streets round a block from (`left`, `near`) to (`right`, `far`), clockwise.
Loop round_block(float left, float near, float right, float far) {
  return on_ground({{left, near}, {left, far}, {right, far}, {right, near}});
}

// The ring is reversed to run anticlockwise while the two blocks run clockwise, so where a block
// shares a street with the ring, the two go opposite ways.
std::vector<Loop> traffic_loops() {
  const Loop ring = ring_road();
  return {Loop(ring.rbegin(), ring.rend()), round_block(-150, -90, -50, -6), round_block(-50, -190, 50, -90)};
}

std::vector<Loop> pavement_loops() {
  return {round_block(-200, -90, -150, -6),   round_block(-150, -90, -50, -6),   round_block(-50, -90, 50, -6),
          round_block(-200, -190, -150, -90), round_block(-150, -190, -50, -90), round_block(50, -190, 150, -90)};
}

std::vector<WorldPlan::Area> areas() {
  using Use = WorldPlan::Area::Kind;
  // The water covers the whole extent and the other areas overlap it. The green one ends at z =
  // -250 + 259 = 9, a metre short of the quay edge.
  std::vector<WorldPlan::Area> areas{{Use::water, {-250, -250, 500, 500}},
                                     {Use::green, {-250, -250, 500, 250 + quay_edge - 1}},
                                     {Use::built_up, {-200, -190, 350, 184}},
                                     {Use::green, headland}};
  for (const Rect deck : pier_decks) areas.push_back({Use::paved, deck});
  for (const Rect yard : {container_yard, crane_quay, slipway_yard, lighthouse_yard, market_hall_floor, pen})
    areas.push_back({Use::paved, yard});
  areas.push_back({Use::paved, {-250, -6, 100, 16}});  // the beach
  for (const Island& island : islands) {
    // A square of 1.6 radii: for radius 24 it is 38.4 wide, so its sides lie inside the circle and
    // its corners just outside.
    const float side = island.radius * 1.6f;
    areas.push_back({Use::green, {island.centre.x - side / 2, island.centre.y - side / 2, side, side}});
  }
  return areas;
}

}  // namespace

// Islands count as sea here, and so do the slipway ramps beyond the quay edge.
bool is_land(Vec2 point) {
  if (point.y <= quay_edge) return true;
  if (headland.contains(point)) return true;
  return std::any_of(std::begin(pier_decks), std::end(pier_decks), [&](Rect deck) { return deck.contains(point); });
}

const WorldPlan& plan() {
  static const WorldPlan harbour{
      .extent = {-250, -250, 500, 500},
      .roads = roads(),
      .areas = areas(),
      .stops = {west_pier,        north_pier,    east_pier,      ferry_steps, harbour_office, fish_quay,
                chandlers,        warehouse_row, container_gate, high_street, rope_walk,      net_lane,
                market_street,    fish_market,   dock_road,      anchor_lane, chapel_hill,    lighthouse_lane,
                container_stacks, crane_berth,   slipway,        lighthouse,  beach,          market_hall_door,
                market_hall,      market_till,   pen_middle},
      .pumps = {quay_pump},
      .traffic_loops = traffic_loops(),
      .pavement_loops = pavement_loops(),
      .free_drive_start = kerb("Quay Street", {-100, -6}, east, 2.5f),
  };
  return harbour;
}

}  // namespace content::harbour
