#pragma once

#include "content/worlds/world.h"

/// The Farm: rolling fields and orchards cut by a river, with a market village to the north-east and the quarry and
/// the building site to the south. Lanes run between hedges; the village streets have pavements.
///
///      z 200  +----------+-------------+---------+-------+      Lanes run along x = -200, -100, 20, 130, 200
///             | Hill Farm|    pear     | village homes   |      and z = -200, -120, 100, 200; the village streets
///        100  +----------+-------------+--+------+-------+      along z = 40 and x = 75 as well.
///             |  apple   |  plum, corn |  | mkt  | shops |
///             | orchard  |  Brook Farm +--+------+-------+  40
///             |          |             |  barley field   |
///        -30  |~~~~~~~~~ river, five bridges ~~~~~~~~~~~~|
///             |  sheep   | Meadow Farm |   cows          |
///       -120  +----------+-------------+-----------------+
///             |  quarry  |timber, crane| building site | depot |
///       -200  +----------+-------------+---------------+-------+
namespace content::farm {

inline constexpr float lane_width = 8.5f, street_width = 9;
inline constexpr float pavement_width = 2.5f;

/// A place at the side of a lane or a street, `offset` metres right of its centre line.
constexpr Place gate(std::string_view name, Vec2 road_point, float heading, float offset = 3.2f) {
  return beside(name, road_point, heading, offset);
}
/// A place inside a yard, where machines work off the road.
constexpr Place in_yard(std::string_view name, Vec2 point, float heading) {
  return {{Vec3{point.x, 0, point.y}, heading}, name};
}

// Fruit: where it grows and is loaded...
inline constexpr Place apple_orchard = gate("Apple Orchard", {-150, 100}, east);
inline constexpr Place pear_orchard = gate("Pear Orchard", {-100, 150}, north);
inline constexpr Place cherry_orchard = gate("Cherry Orchard", {-200, 140}, north);
inline constexpr Place plum_orchard = gate("Plum Orchard", {-55, 100}, east);
inline constexpr Place hill_farm = gate("Hill Farm", {-150, 200}, east);
inline constexpr Place brook_farm = gate("Brook Farm", {-100, 30}, south);
inline constexpr Place meadow_farm = gate("Meadow Farm", {-40, -120}, west);
// ...where it is sold...
inline constexpr Place market = gate("Market", {102, 40}, west);
inline constexpr Place farm_shop = gate("Farm Shop", {20, 75}, south);
inline constexpr Place village_stall = gate("Village Stall", {165, 100}, east);
inline constexpr Place mill_stall = gate("Mill Stall", {-30, 200}, east);
inline constexpr Place riverside_stall = gate("Riverside Stall", {130, 15}, north);
// ...and the gates and barriers on the way.
inline constexpr Place corn_field_gate = gate("Corn Field Gate", {20, -85}, south);
inline constexpr Place barley_field_gate = gate("Barley Field Gate", {80, -120}, west);
inline constexpr Place sheep_field_gate = gate("Sheep Field Gate", {-200, -80}, north);
inline constexpr Place cow_field_gate = gate("Cow Field Gate", {200, -70}, south);
inline constexpr Place bridge_barrier = gate("Bridge Barrier", {20, 10}, south);
inline constexpr Place quarry_barrier = gate("Quarry Barrier", {-200, -150}, north);

// Yards are level and open. Levels park machines and send walkers anywhere in them.
inline constexpr Rect quarry_yard{-188, -189, 78, 59};
inline constexpr Rect timber_yard_ground{-90, -190, 48, 60};
inline constexpr Rect crane_yard_ground{-32, -190, 42, 60};
inline constexpr Rect building_site_ground{30, -190, 90, 60};
inline constexpr Rect depot_ground{140, -189, 48, 59};
inline constexpr Rect market_square{82, 47, 41, 46};

// Work: each place faces the way a machine there works.
inline constexpr Place quarry = in_yard("Quarry", {-150, -140}, south);
inline constexpr Place quarry_face = in_yard("Quarry Face", {-165, -176}, south);
inline constexpr Place rock_hopper = in_yard("Rock Hopper", {-122, -170}, east);
inline constexpr Place building_site = in_yard("Building Site", {75, -138}, south);
inline constexpr Place dig_pit = in_yard("Dig Pit", {52, -168}, south);
inline constexpr Place dump_spot = in_yard("Dump Spot", {102, -172}, south);
inline constexpr Place machine_depot = in_yard("Machine Depot", {165, -142}, south);
inline constexpr Place timber_yard = in_yard("Timber Yard", {-66, -145}, south);
inline constexpr Place crane_yard = in_yard("Crane Yard", {-11, -145}, south);

inline constexpr Place orchard_pump = gate("Orchard Pump", {-20, 100}, east, 2.5f);
inline constexpr Place depot_pump = gate("Depot Pump", {170, -120}, east, 2.5f);

/// Where the river runs: its centre line crosses the world from west to east.
float river_centre(float x);
inline constexpr float river_half_width = 9, water_level = -1.1f;

/// The height that wheels roll on, off the bridges. Every named place and yard is level at height 0.
float ground_height(Vec2 point);

const WorldPlan& plan();

}  // namespace content::farm
