#pragma once

#include "content/worlds/world.h"

/// The Town: sixteen blocks inside a ring road, with a lake to the south and wooded hills on the other sides.
///
///      z 180  +--------+--------+--------+--------+      Streets run along x = -200, -100, 0, 100, 200
///             | Elm St | school | church |hospital|      and z = -180, -90, 0, 90, 180.
///         90  +--------+--------+--------+--------+
///             |        |  town  | cinema,| museum,|
///             |        |  hall  | shops  | flats  |
///          0  |  park  +--------+--------+--------+
///             |        |library,| market | fuel,  |
///             |        | shops  |        | homes  |
///        -90  +--------+--------+--------+--------+
///             | Rose Ln| depot  | works  | stadium|
///       -180  +--------+--------+--------+--------+
namespace content::town {

inline constexpr float street_width = 10;
inline constexpr float pavement_width = 3.5f;

/// A bus's place at the kerb. The shelter stands at the back of the pavement, a little behind the bus's middle.
constexpr Place stop(std::string_view name, Vec2 road_point, float heading) {
  return beside(name, road_point, heading, 3.2f);
}

inline constexpr Place boating_lake = stop("Boating Lake", {-200, -45}, north);
inline constexpr Place church = stop("Church", {50, 90}, west);
inline constexpr Place cinema = stop("Cinema", {0, 58}, north);
inline constexpr Place elm_street = stop("Elm Street", {-100, 148}, south);
inline constexpr Place high_street = stop("High Street", {50, 0}, west);
inline constexpr Place hill_view = stop("Hill View", {-50, 180}, west);
inline constexpr Place hospital = stop("Hospital", {150, 90}, west);
inline constexpr Place lakeside = stop("Lakeside", {50, -180}, east);
inline constexpr Place library = stop("Library", {-50, 0}, east);
inline constexpr Place maple_avenue = stop("Maple Avenue", {50, 180}, east);
inline constexpr Place market = stop("Market", {0, -45}, north);
inline constexpr Place museum = stop("Museum", {100, 60}, north);
inline constexpr Place orchard_close = stop("Orchard Close", {-175, 90}, west);
inline constexpr Place park_gate = stop("Park Gate", {-100, 40}, south);
inline constexpr Place post_office = stop("Post Office", {-100, -45}, north);
inline constexpr Place rose_lane = stop("Rose Lane", {-125, -90}, east);
inline constexpr Place school = stop("School", {-50, 90}, west);
inline constexpr Place stadium = stop("Stadium", {168, -90}, east);
inline constexpr Place tower_flats = stop("Tower Flats", {200, 45}, south);
inline constexpr Place town_hall = stop("Town Hall", {0, 35}, south);
inline constexpr Place workshops = stop("Workshops", {50, -90}, east);

// Yards are open, level and paved. Levels park vehicles and send walkers anywhere in them.
inline constexpr Rect depot_yard{-72, -171.5f, 50, 73};
inline constexpr Rect works_car_park{20, -150, 60, 30};
inline constexpr Rect museum_car_park{108.5f, 8.5f, 56, 31};
inline constexpr Rect station_forecourt{108.5f, -81.5f, 34, 34};
inline constexpr Rect elm_forecourt{-140, 98.5f, 31.5f, 26};
/// Paved, for walkers; whatever stands in them is small and well apart.
inline constexpr Rect town_square{-60, 8.5f, 51.5f, 40};
inline constexpr Rect market_square{8.5f, -70, 60, 50};

inline constexpr Place depot = beside("Depot", {-50, -140}, north, 3);
inline constexpr Place depot_entrance = beside("Depot", {-50, -140}, south, 3);
inline constexpr Place museum_parking = beside("Museum Car Park", {130, 26}, west, 3);

inline constexpr Place station_pump = beside("Fuel Station", {132, -70}, north, 2.5f);
inline constexpr Place elm_pump = beside("Elm Street Pump", {-119, 116}, west, 2.5f);
inline constexpr Place depot_pump = beside("Depot Pump", {-50, -112}, south, 4);

const WorldPlan& plan();

}  // namespace content::town
