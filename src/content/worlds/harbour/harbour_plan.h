#pragma once

#include "content/worlds/world.h"

/// The Harbour: a level quay town on the south shore of a bay, with the sea to the north, a sandy beach to the west and
/// a rocky headland to the east that carries the lighthouse. Three islands lie offshore.
///
///      z 230     ~~~~~~ islands ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~     The sea takes the north half of the map.
///                ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+--------+
///        110     ~~~~~~~~~~~~~~  north pier  ~~~~~~~~~~~~~| head-  |   Streets run along x = -200, -150, -50, 50,
///                ~~~~~~~ west pier  |    east pier  ~~~~~~| land,  |   150 and z = -190, -90, and the quay street
///         10  beach  slips ======== quay ===== cranes ====| light- |   along z = -6; a lane climbs the headland
///             |  shops   | warehouses |  container yard   | house  |   along x = 190.
///        -90  +----------+------------+-------------------+--------+
///             |  homes   | market hall|   fish market, homes       |
///       -190  +----------+------------+----------------------------+   Wooded hills close the south and the sides.
namespace content::harbour {

inline constexpr float street_width = 10, lane_width = 8;
inline constexpr float pavement_width = 3.5f;
/// The top of the quay walls and piers is at 0, like the streets; the sea lies this far below.
inline constexpr float sea_level = -1.4f;
/// The quay wall runs along this line from the slipways to the headland; north of it is sea.
inline constexpr float quay_edge = 10;
inline constexpr float quay_west = -150, quay_east = 160;

/// A place at the kerb, `offset` metres right of a street's centre line.
constexpr Place kerb(std::string_view name, Vec2 road_point, float heading, float offset = 3.2f) {
  return beside(name, road_point, heading, offset);
}
/// A place off the streets: on a pier, in a yard or in the hall.
constexpr Place at(std::string_view name, Vec2 point, float heading) {
  return {{Vec3{point.x, 0, point.y}, heading}, name};
}

// Piers reach north into the sea from the quay. Their decks are level with it.
inline constexpr Rect west_pier_deck{-106, quay_edge, 12, 55};
inline constexpr Rect north_pier_deck{-7, quay_edge, 14, 95};
inline constexpr Rect east_pier_deck{24, quay_edge, 12, 45};
inline constexpr Rect headland_jetty_deck{165, 60, 30, 10};
inline constexpr Rect pier_decks[] = {west_pier_deck, north_pier_deck, east_pier_deck};
/// The North Pier's head railing is open this wide in its middle, where the ferry lowers its ramp.
inline constexpr float north_pier_berth_width = 5.4f;

inline constexpr Place west_pier = at("West Pier", {-100, 58}, north);
inline constexpr Place north_pier = at("North Pier", {0, 90}, north);
inline constexpr Place east_pier = at("East Pier", {30, 48}, north);
inline constexpr Place ferry_steps = at("Ferry Steps", {0, 30}, north);

// Along the quay street.
inline constexpr Place harbour_office = kerb("Harbour Office", {-20, -6}, west);
inline constexpr Place fish_quay = kerb("Fish Quay", {-120, -6}, west);
inline constexpr Place chandlers = kerb("Chandlers", {-175, -6}, east);
inline constexpr Place warehouse_row = kerb("Warehouse Row", {25, -6}, east);
inline constexpr Place container_gate = kerb("Container Gate", {80, -6}, east);
// In the streets behind.
inline constexpr Place high_street = kerb("High Street", {-100, -90}, east);
inline constexpr Place rope_walk = kerb("Rope Walk", {-150, -50}, south);
inline constexpr Place net_lane = kerb("Net Lane", {-200, -140}, north);
inline constexpr Place market_street = kerb("Market Street", {-20, -90}, west);
inline constexpr Place fish_market = kerb("Fish Market", {100, -90}, east);
inline constexpr Place dock_road = kerb("Dock Road", {150, -50}, north);
inline constexpr Place anchor_lane = kerb("Anchor Lane", {100, -190}, west);
inline constexpr Place chapel_hill = kerb("Chapel Hill", {-100, -190}, west);
inline constexpr Place lighthouse_lane = kerb("Lighthouse Lane", {190, 60}, north, 2.5f);

// Yards are level and paved. Levels park vehicles, stack loads and send walkers anywhere in them.
inline constexpr Rect container_yard{58.5f, -81.5f, 83, 66};
inline constexpr Rect crane_quay{50, 2.5f, 110, 7.5f};
inline constexpr Rect slipway_yard{-150, 2.5f, 30, 7.5f};
inline constexpr Rect lighthouse_yard{178, 110, 40, 36};
inline constexpr Place container_stacks = at("Container Stacks", {100, -50}, south);
inline constexpr Place crane_berth = at("Crane Berth", {100, 5}, east);
inline constexpr Place slipway = at("Slipway", {-135, 5}, north);
/// The two concrete ramps from the slipway yard down into the sea: their middle lines, how wide they are, and where
/// they leave the quay and end under the water.
inline constexpr float slipway_lanes[] = {-143, -128};
inline constexpr float slipway_width = 9, slipway_top = 9.5f, slipway_foot = 38, slipway_drop = 3.4f;
/// The pen: a yard walled with stacked containers east of Dock Road, where cars fight. Its one gate, in the middle of
/// its west wall, opens on a short drive from the street. Within the walls it is flat and bare, some 73 m square.
inline constexpr Rect pen{161.5f, -100, 73.2f, 73.2f};
inline constexpr float pen_gate_width = 12.2f;
inline constexpr float pen_east = pen.x + pen.width, pen_north = pen.y + pen.height;
inline constexpr Place pen_gate = at("Pen Gate", {pen.x, pen.y + pen.height / 2}, east);
/// Just outside the gate on the drive, facing the street: where a fight that is over sends the player.
inline constexpr Place pen_way_out = at("Pen Way Out", {pen.x - 4, pen_gate.position.z}, west);
inline constexpr Place pen_middle = at("The Pen", {pen.x + pen.width / 2, pen_gate.position.z}, west);
/// Where cars come into the fight, each a little inside a corner or a wall and facing the middle; the first is
/// the player's, by the gate.
inline constexpr Place pen_spawns[] = {
    at("Pen Gate Side", {pen.x + 20, pen_gate.position.z}, east),
    at("Pen Far Side", {pen_east - 10, pen_gate.position.z}, west),
    at("Pen North East", {pen_east - 12, pen_north - 12}, 225),
    at("Pen South East", {pen_east - 12, pen.y + 12}, 315),
    at("Pen North West", {pen.x + 12, pen_north - 12}, 135),
    at("Pen South West", {pen.x + 12, pen.y + 12}, 45),
};
/// Open spots for pick-ups, clear of the spawns and of each other.
inline constexpr Place pen_pickup_spots[] = {
    at("Pen Pick-up North", {pen_middle.position.x, pen_north - 14}, 0),
    at("Pen Pick-up South", {pen_middle.position.x, pen.y + 14}, 0),
    at("Pen Pick-up East", {pen_east - 22, pen_gate.position.z}, 0),
    at("Pen Pick-up West", {pen.x + 22, pen.y + 24}, 0),
    at("Pen Pick-up Middle", {pen_middle.position.x - 8, pen_gate.position.z + 10}, 0),
};
inline constexpr Place lighthouse = at("Lighthouse", {198, 118}, north);
inline constexpr Place beach = at("Beach", {-200, 0}, north);

/// The market hall, which one drives into: its door opens on Market Street, and aisles run between its shelves.
inline constexpr Rect market_hall_floor{-40, -180, 80, 76};
inline constexpr float market_hall_door_width = 9;
inline constexpr Place market_hall_door = at("Market Hall Door", {0, -102}, south);
inline constexpr Place market_hall = at("Market Hall", {0, -118}, south);
/// Where the shelves stand: each is a long unit running north to south, aisles some 12 m wide between them.
inline constexpr Place market_shelves[] = {
    at("Fruit Shelves", {-28, -150}, south),
    at("Bread Shelves", {-14, -150}, south),
    at("Fish Shelves", {14, -150}, south),
    at("Cheese Shelves", {28, -150}, south),
};
inline constexpr Place market_till = at("Market Till", {-30, -112}, east);

/// On a forecourt off Net Lane.
inline constexpr Place quay_pump = kerb("Quay Pump", {-182, -130}, east, 2.5f);

/// The islands offshore: their centres and radii on the map.
struct Island {
  Vec2 centre;
  float radius, height;
};
inline constexpr Island islands[] = {{{-140, 175}, 24, 6}, {{-10, 205}, 18, 9}, {{105, 170}, 26, 5}};

/// The rocky headland east of the quay, level on top, with cliffs down to the sea.
inline constexpr Rect headland{160, -6, 90, 156};

/// Whether a point of the map is dry land that wheels can stand on (the beach is land as far as the water's edge).
bool is_land(Vec2 point);

const WorldPlan& plan();

}  // namespace content::harbour
