#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/campaigns/water/gun_boat.h"
#include "content/campaigns/water/water_levels.h"
#include "content/hud/icons.h"
#include "content/worlds/harbour/harbour_plan.h"
#include "controllers/minimap/minimap.h"
#include "controllers/roads/lane.h"
#include "engine/base/text.h"
#include "game/core/hud.h"
#include "game/missions/boat_arrival.h"
#include "game/scenery/route_guide.h"
#include "game/vehicles/ship_controls.h"

namespace content::water_taxi {
namespace {

using harbour::sea_level;

/// A level of taking the water taxi along a buoyed course to a berth.
struct BoatTrip {
  int level;
  std::string_view title, text;
  Pose start;
  Course course;  ///< From the start to the berth.
  Place berth;    ///< Where the boat comes alongside, facing the way it arrives.
  Weather weather = Weather::clear_day;
};

const BoatTrip trips[] = {
    {.level = 1,
     .title = "Harbour Hop",
     .text = "Push the lever up to go, and steer between the red and green buoys. Take the water taxi round the "
             "Gull Island to the North Pier.",
     .start = {{-135, 0, 45}, north},
     .course = {.turns = {{-135, 45},
                          {-130, 95},
                          {-108, 138},
                          {-100, 178},
                          {-80, 208},
                          {-45, 186},
                          {-25, 150},
                          {-8, 128},
                          {0, 118}},
                .gate_width = 18,
                .rocks = {{-146, 112}, {-86, 160}, {-58, 214}, {-22, 178}}},
     .berth = harbour::at("North Pier", {0, 118}, south)},
    {.level = 6,
     .title = "Lighthouse Run",
     .text =
         "The lighthouse keeper needs a lift home. Sail from the East Pier round the Seal Rocks, and come in to the "
         "jetty under the lighthouse.",
     .start = {{45, 0, 62}, north},
     .course = {.turns = {{45, 62},
                          {85, 92},
                          {75, 140},
                          {62, 168},
                          {76, 208},
                          {120, 216},
                          {150, 246},
                          {196, 228},
                          {205, 185},
                          {172, 165},
                          {148, 140},
                          {150, 112},
                          {152, 92}},
                .gate_width = 14,
                .gates_apart = 55,
                .rocks = {{100, 110},
                          {58, 130},
                          {96, 232},
                          {142, 222},
                          {185, 250},
                          {215, 205},
                          {180, 190},
                          {132, 130},
                          {170, 118}}},
     .berth = harbour::at("Lighthouse Jetty", {152, 92}, south),
     .weather = Weather::rainy_day},
    {.level = 9,
     .title = "Night Crossing",
     .text = "A late fare from the lighthouse to the West Pier. Find the buoys in the dark, and mind the rocks.",
     .start = {{150, 0, 78}, north},
     .course = {.turns = {{150, 78},
                          {150, 120},
                          {155, 165},
                          {140, 215},
                          {95, 222},
                          {45, 200},
                          {25, 236},
                          {-15, 244},
                          {-48, 222},
                          {-52, 180},
                          {-30, 150},
                          {-48, 118},
                          {-82, 108},
                          {-100, 84}},
                .gate_width = 11,
                .gates_apart = 45,
                .rocks = {{138, 135},
                          {170, 190},
                          {160, 230},
                          {110, 240},
                          {62, 222},
                          {10, 250},
                          {5, 228},
                          {-68, 200},
                          {28, 150},
                          {-2, 180},
                          {-25, 115},
                          {-60, 95},
                          {-70, 128}}},
     .berth = harbour::at("West Pier", {-100, 84}, south),
     .weather = Weather::clear_night},
};

/// The ship's controls go behind the dark screen of the arrival, and the clock and the pause button with them.
/// The arrival hides the boat's controls through the ship's phases on "GamePlay", as the cannon levels do. A trip has
/// no cannon, second camera, fire or ending, so those slots hold spares.
void add_trip_phases(Stage& stage, Object& boat) {
  add_ship_phases(stage, boat).controls.put(0, stage.hud.controls.driving);
}

void build_trip(Stage& stage, int level) {
  const BoatTrip& trip = *game::row_for_level(trips, level);
  Object& boat = add_player_boat(stage, BoatKind::water_taxi, trip.start);
  std::vector<Vec3> way = add_course(stage, trip.course);

  const Pose berth{Vec3{trip.berth.position.x, sea_level + 0.05f, trip.berth.position.z}, trip.berth.heading};
  Object& goal = add_bay(stage.level, berth, boat_size(BoatKind::water_taxi), "",
                         {icons::boat, palette::blue, formatted("Sail to the {}", trip.berth.name)});
  goal.get<game::Goal>().way = way;
  goal.set_active(true);

  // The arrival is measured from a point beyond the berth, so that it comes as the boat draws alongside.
  const float within = *game::echeckingdistanc::arrival_distance(level);
  Object& destination = add_child_at(stage.level, "Destination", berth.moved({0, 0, within - 4}));
  auto& arrival = destination.add<game::echeckingdistanc>();
  arrival.player = boat;
  arrival.ship = {spare("MooredBoat")};
  arrival.fadeImg = stage.hud.fade;
  add_trip_phases(stage, boat);

  // A row of coins every 90 m or so: the autopilot, and a player, take most of them between the buoys.
  add_coins(stage, way, std::max(6, int(controllers::length_of(way) / 90)));
  set_the_scene(stage, trip.weather, trip.title, trip.text);
}

}  // namespace

std::vector<WaterLevel> boat_trip_levels() {
  std::vector<WaterLevel> levels;
  for (const BoatTrip& trip : trips) levels.push_back({{trip.level, trip.title, trip.berth}, build_trip});
  return levels;
}

}  // namespace content::water_taxi
