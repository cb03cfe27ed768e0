/*
 * Holds the table of rickshaw rounds and wraps it as a campaign. The level cards are made from the
 * table up front, and the campaign's callback looks up the row of the chosen level and passes it
 * to the round builder. A new level is a new row, provided that checkDistance has steps for it.
 */
#include "content/campaigns/fares/fares.h"

#include "content/campaigns/fares/fare_round.h"
#include "content/worlds/town/town_plan.h"

namespace content {
namespace {

using namespace town;

// A start 2.5 to the side of the road point. A round keeps only the pose of it, so the place needs
// no name.
constexpr Place lane(Vec2 road_point, float heading) { return beside("", road_point, heading, 2.5f); }

// The order of the spots is the order of play, and the nth spot takes the nth step of its level,
// so adding or swapping a spot calls for a matching step. Passengers who never board at a spot go
// in already_aboard: level 5 starts with two. Rounds that open at station_pump start with fuel at
// 0.2; the others keep the default of 1.
const FareRound rounds[] = {
    {.level = 1,
     .title = "Two for the Town",
     .text = "Pick up two fares at the Post Office. Park straight in each spot, facing the arrows.",
     .start = lane({-100, -125}, north),
     .spots = {post_office, library, cinema}},
    {.level = 2,
     .title = "Late for Work",
     .text = "A nurse is waiting at Maple Avenue. Take her round to the Hospital.",
     .start = lane({-60, 180}, east),
     .spots = {maple_avenue, hospital}},
    {.level = 3,
     .title = "Fill Her Up",
     .text = "The tank is low. Refuel at the Station, then drive a tourist from the Museum to the Town Hall.",
     .start = lane({30, -90}, east),
     .spots = {station_pump, museum, town_hall},
     .fuel = 0.2f},
    {.level = 4,
     .title = "Home Time",
     .text = "Three teachers share a ride from the School. Drop each at their own stop.",
     .start = lane({30, 90}, west),
     .spots = {school, park_gate, rose_lane, market}},
    {.level = 5,
     .title = "Full House",
     .text = "Two more squeeze in at the Church. Get all four home before the rain gets worse.",
     .start = lane({120, 90}, west),
     .spots = {church, town_hall, workshops, stadium},
     .already_aboard = 2,
     .weather = Weather::rainy_day},
    {.level = 6,
     .title = "A Day at the Lake",
     .text = "Refuel first. Then fetch a couple from Hill View and take them to the Lakeside.",
     .start = lane({200, -20}, south),
     .spots = {station_pump, hill_view, lakeside},
     .fuel = 0.2f},
    {.level = 7,
     .title = "After the Show",
     .text =
         "Night shift! Collect fares at the High Street and the Cinema, then drop them at Orchard Close and Rose Lane.",
     .start = lane({170, 0}, west),
     .spots = {high_street, cinema, orchard_close, rose_lane},
     .weather = Weather::clear_night},
    {.level = 8,
     .title = "The Band",
     .text =
         "The band's crew rides along. Round up four musicians for the Stadium, then take the crew on to the Lakeside.",
     .start = lane({-200, -120}, north),
     .spots = {boating_lake, park_gate, library, workshops, stadium, beside("Lakeside", {140, -180}, west, 3.2f)},
     .already_aboard = 4},
};

}  // namespace

Campaign fares() {
  std::vector<LevelCard> cards;
  // The last spot doubles as the place on the card, so a round needs at least one.
  for (const FareRound& round : rounds) cards.push_back({round.level, round.title, round.spots.back()});
  // The level must be in the table, as the row is dereferenced at once. The table lives as long as
  // the program, so the builder can hold a reference to its row.
  return {"fares",       "Fares",
          rickshaw_mode, town_environment,
          cards,         [](Stage& stage, int level) { build(stage, *game::row_for_level(rounds, level)); }};
}

}  // namespace content
