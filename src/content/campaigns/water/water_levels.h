#pragma once

#include <vector>

#include "content/art/vehicles/boats.h"
#include "content/campaigns/campaigns.h"
#include "content/campaigns/level_families.h"
#include "content/campaigns/stage.h"

/// The levels of the Water Taxi, by family. Each family keeps its own list, and the campaign puts the lists together
/// in level order.
namespace content::water_taxi {

using WaterLevel = FamilyLevel;

/// The boat on its throttle lever, between buoys and rocks to a berth: levels 1, 6 and 9.
std::vector<WaterLevel> boat_trip_levels();
/// The cannon on the water taxi: target practice, and the steamers that fire back: levels 2, 7 and 10.
std::vector<WaterLevel> cannon_levels();

/// The jet ski: the ring course of level 4 and the ramp jump of level 5.
std::vector<WaterLevel> jet_ski_levels();

/// The amphibious car over land and water: levels 3 and 8.
std::vector<WaterLevel> amphibious_levels();

/// A course on the water: the points that it turns at, from the start to its end, and the buoys and rocks about it.
struct Course {
  std::vector<Vec2> turns;
  float gate_width = 16;    ///< Between the red buoy to port and the green one to starboard.
  float gates_apart = 70;   ///< Long legs have gates along them too, at most this far apart.
  std::vector<Vec2> rocks;  ///< Off the course, to be steered round.
};

/// A point of the map on the calm sea.
Vec3 on_water(Vec2 point);
/// A way over the water through these points of the map, its corners rounded to `corner_radius`, as points two
/// metres apart at the water's level.
std::vector<Vec3> way_over(const std::vector<Vec2>& turns, float corner_radius);

/// The player's boat at a pose on the water, with its camera, which collects coins.
Object& add_player_boat(Stage& stage, BoatKind kind, const Pose& start);
/// Lays out a course's buoys and rocks, and returns its way, points two metres apart at the water's level.
std::vector<Vec3> add_course(Stage& stage, const Course& course);
/// Boats about the harbour: a ferry on its crossing and sail boats tacking about, clear of every course.
void add_harbour_traffic(Stage& stage);
/// What every water level ends its building with: the harbour's shipping, its weather, and the typed mission text.
void set_the_scene(Stage& stage, Weather weather, std::string_view title, std::string_view text);

}  // namespace content::water_taxi
