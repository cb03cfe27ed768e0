/*
 * Holds the levels of the bus campaign as two tables, one of bus routes and one of shifts on foot
 * and in several vehicles. `bus_line` turns both into a single list of cards sorted by level and
 * hands over `build_level`, which finds the row for a chosen level and passes it to the matching
 * `build`. A level number is the only link between a card and its row, so it must be unique across
 * both tables. A new level needs just a new row.
 */
#include "content/campaigns/bus/bus_line.h"

#include "content/campaigns/bus/bus_route.h"
#include "content/campaigns/bus/depot_shift.h"
#include "content/worlds/town/town_plan.h"

namespace content {
namespace {

using namespace town;
using enum VehicleKind;

/// In the right-hand lane of a street or a driveway.
constexpr Place lane(Vec2 road_point, float heading, std::string_view name = "") {
  // `road_point` is on the middle line of the road, and `heading` decides to which side the 2.6 m
  // go. Bays with opposite headings at one point are thus 5.2 m apart, in separate lanes.
  return beside(name, road_point, heading, 2.6f);
}

constexpr Place depot_bay = lane({-50, -132}, south, "Depot");
// The two works bays lie on the same road line but face opposite ways, so vehicles sent to them
// end up in different lanes.
constexpr Place works_west_bay = lane({62, -135}, west, "Works Car Park");
constexpr Place works_east_bay = lane({36, -135}, east, "Works Car Park");
constexpr Place museum_bay = lane({124, 26}, east, "Museum Car Park");
constexpr Place station_bay = lane({120, -55}, east, "Fuel Station");

// Fields that a row leaves out keep the defaults of `BusRoute`, so only unusual weather, fuel or
// passengers are written down. The text names stops in the order of `stops`, so the two must be
// edited together. In the last row the low fuel goes with a pump as the first stop.
const BusRoute routes[] = {
    {.level = 1,
     .title = "First Day",
     .text = "Pick up the shoppers at the Market, drop them at the Cinema and finish at the School.",
     .start = depot,
     .stops = {market, cinema, school}},
    {.level = 3,
     .title = "School Run",
     .text = "Pick up the children at Elm Street, take them to school and finish at the Park Gate.",
     .start = lane({-200, 105}, north),
     .stops = {elm_street, school, park_gate},
     .carries_children = true},
    {.level = 6,
     .title = "Visiting Hours",
     .text = "Collect visitors at three stops in the south, and get them to the Hospital.",
     .start = lane({-200, -20}, south),
     .stops = {rose_lane, workshops, stadium, hospital, church}},
    {.level = 7,
     .title = "Rush Hour",
     .text = "Hurry from Tower Flats to the High Street, then cross town to the Boating Lake.",
     .start = lane({120, 180}, east),
     .stops = {tower_flats, high_street, boating_lake},
     .weather = Weather::rainy_day},
    {.level = 10,
     .title = "Grand Tour",
     .text = "Show two parties the town, from the Lakeside to Hill View, then head for the Depot.",
     .start = depot_entrance,
     .stops = {lakeside, museum, hill_view, library, depot_entrance}},
    {.level = 13,
     .title = "Night Owl",
     .text = "Last bus tonight! Bring the party guests to the Town Hall and return to the Depot.",
     .start = lane({-100, 110}, north),
     .stops = {maple_avenue, tower_flats, town_hall, depot_entrance},
     .weather = Weather::clear_night},
    {.level = 14,
     .title = "Town Shuttle",
     .text = "Eight stops, four short hops. Keep to the timetable from Post Office to Church.",
     .start = lane({-100, -150}, north),
     .stops = {post_office, library, cinema, school, park_gate, workshops, museum, church}},
    {.level = 15,
     .title = "Match Day",
     .text = "Kick-off is near! Pick up the fans at four stops and rush them to the Stadium.",
     .start = lane({200, 20}, north),
     .stops = {hospital, church, town_hall, workshops, stadium},
     .weather = Weather::rainy_night},
    {.level = 16,
     .title = "Running on Empty",
     .text = "Fill up first. Then take the campers from Orchard Close down to the Lakeside.",
     .start = depot,
     .stops = {station_pump, orchard_close, lakeside},
     .fuel = 0.22f},
};

// A move is a vehicle, where it waits and where it has to go. `{bus}` sets the kind alone and so
// gets livery 1. In the row with four moves the next vehicle waits near the last bay: the
// hatchback parks at x = 36 and the vintage car stands at 58 on the same road. `later_text` speaks
// for the second half of a shift, after the tickets or before the `last_leg`, which is why that
// route has no title or text of its own.
const DepotShift shifts[] = {
    {.level = 2,
     .title = "Depot Shift",
     .text = "Walk to the van and park it at the Depot. Then take the bus to the Fuel Station.",
     .start = {{74, 0, -124}, 235},
     .moves = {{{van, palette::orange}, lane({56, -135}, west), depot_bay},
               {{bus}, lane({-50, -150}, north), station_pump}}},
    {.level = 4,
     .title = "Ticket Trouble",
     .text = "Three tickets have blown across the car park. Collect them on foot.",
     .start = {{114, 0, 14}, 70},
     .tickets = {{128, 0, 18}, {146, 0, 14}, {152, 0, 28}},
     .moves = {{{taxi, palette::yellow}, lane({136, 26}, west), elm_pump},
               {{minibus, palette::teal}, lane({-133, 108}, south), depot_bay}},
     .later_text = "All found! Now take the taxi to the Elm Street Pump, and bring the minibus home."},
    {.level = 5,
     .title = "Stand-in Driver",
     .text = "Move the pickup to the Fuel Station, and the jeep to the Works Car Park.",
     .start = {{146, 0, 35}, 240},
     .moves = {{{pickup, palette::blue}, lane({134, 26}, west), station_bay},
               {{jeep, palette::green}, lane({132, -72}, south), works_west_bay}},
     .later_text = "A driver is ill! Take over her bus: drop everyone at the Museum, finish at the Church.",
     .last_leg = BusRoute{.level = 5, .start = museum_parking, .stops = {museum, church}}},
    {.level = 8,
     .title = "Four in a Row",
     .text = "Four vehicles, four car parks. Park each one, get out and run to the next.",
     .start = {{-38, 0, -118}, 225},
     .moves = {{{hatchback, palette::pink}, lane({-50, -134}, south), works_east_bay},
               {{vintage, palette::purple}, lane({58, -135}, east), station_pump},
               {{van, palette::white}, lane({118, -55}, west), museum_bay},
               {{bus}, lane({140, 26}, east), works_west_bay}}},
    {.level = 9,
     .title = "Midnight Swap",
     .text = "Race the sports car to the Museum Car Park, then take the bus to Elm Street.",
     .start = {{-36, 0, -132}, 225},
     .moves = {{{sports, palette::red}, lane({-50, -148}, south), museum_bay},
               {{bus}, lane({140, 26}, east), elm_pump}},
     .weather = Weather::clear_night},
};

void build_level(Stage& stage, int level) {
  // Routes are tried first, so a level found in both tables would never reach its shift.
  if (const BusRoute* route = game::row_for_level(routes, level)) return build(stage, *route);
  // The result is used at once, without a test for null, so `level` must be a row of one of the
  // tables, as the levels on the cards are.
  build(stage, *game::row_for_level(shifts, level));
}

}  // namespace

Campaign bus_line() {
  std::vector<LevelCard> cards;
  // The card takes the middle stop as its place: index 1 of 3 stops, 2 of 4 or 5, and 4 of 8. A
  // route needs at least one stop for this.
  for (const BusRoute& route : routes) cards.push_back({route.level, route.title, route.stops[route.stops.size() / 2]});
  // A shift's card shows where its first vehicle waits, so `moves` must not be empty.
  for (const DepotShift& shift : shifts) cards.push_back({shift.level, shift.title, shift.moves.front().from});
  // The levels of the two tables interleave, so the joined list is out of order until this sort.
  // Equal levels would come out in no fixed order.
  std::sort(cards.begin(), cards.end(), [](const LevelCard& a, const LevelCard& b) { return a.level < b.level; });
  return {"bus", "Bus Line", car_mode, town_environment, cards, build_level};
}

}  // namespace content
