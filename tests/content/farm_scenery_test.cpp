/*
 * Surveys the farm by casting lines through it and by sampling the height of its ground. Lanes and
 * work places must be clear of obstacles, stops and pumps level, and the border closed. The last
 * test lets time run and compares each moving prop with where it started. is_clear is used both
 * ways: true is wanted where vehicles go, false at the border, where a line outwards has to hit
 * something.
 */
#include <map>

#include "content/worlds/farm/farm.h"
#include "content/worlds/scenery.h"
#include "support/world_test.h"

namespace content {
namespace {

class FarmScenery : public WorldTest {
 protected:
  FarmScenery() : WorldTest(farm::build, farm::plan()) {}
};

TEST_F(FarmScenery, LeavesLanesStreetsAndTheRoomAtEachWorkPlaceClear) {
  for_each_lane(farm::pavement_width, [&](Vec3 from, Vec3 to) { EXPECT_TRUE(is_clear(from, to)); });
  // Machines turn and work within a few metres of where they stand.
  for (const Place& place : {farm::quarry, farm::quarry_face, farm::rock_hopper, farm::building_site, farm::dig_pit,
                             farm::dump_spot, farm::machine_depot, farm::timber_yard, farm::crane_yard}) {
    // Twelve lines, 15 degrees apart, each run six metres to both sides of the centre, so half a
    // turn covers the whole circle.
    for (float angle = 0; angle < 180; angle += 15) {
      const Vec3 across = direction_of(angle) * 6.f;
      EXPECT_TRUE(is_clear(place.position - across, place.position + across)) << place.name;
    }
  }
}

TEST_F(FarmScenery, PlacesAreLevelAndTheLanesRollGentlyWithoutSteps) {
  std::vector<Place> places = plan.stops;
  places.insert(places.end(), plan.pumps.begin(), plan.pumps.end());
  places.push_back(plan.free_drive_start);
  for (const Place& place : places) {
    // The centre and four points six metres away, so that a vehicle stands level and not just its
    // middle.
    for (const Vec2 offset : {Vec2{0}, Vec2{6, 0}, Vec2{-6, 0}, Vec2{0, 6}, Vec2{0, -6}})
      EXPECT_NEAR(farm::ground_height(on_map(place.position) + offset), 0, 0.03f) << place.name;
  }
  float highest = 0, lowest = 0;
  for (const RoadGraph::Road& road : plan.roads.roads()) {
    const Vec3 from = plan.roads.junctions()[size_t(road.from)], to = plan.roads.junctions()[size_t(road.to)];
    // Rise over run: a lane 100 metres long may climb less than 8.
    EXPECT_LT(std::abs(to.y - from.y) / flat_distance(from, to), 0.08f) << from.x << ", " << from.z;
    const Vec3 right = right_of(glm::normalize(to - from));
    for (float along = 0; along <= 1; along += 0.1f) {
      const Vec3 centre = glm::mix(from, to, along);
      // The river's bed lies under a bridge, so the ground there says nothing about the lane's
      // height.
      if (std::abs(centre.z - farm::river_centre(centre.x)) < farm::river_half_width + 8) continue;  // A bridge.
      highest = std::max(highest, centre.y), lowest = std::min(lowest, centre.y);
      // Level across; where two sloping lanes cross, the ground between them follows the nearer.
      for (const float aside : {-road.width / 2, road.width / 2})
        EXPECT_NEAR(farm::ground_height(on_map(centre + right * aside)), centre.y, 0.2f)
            << centre.x << ", " << centre.z;
    }
  }
  EXPECT_GT(highest - lowest, 1.5f);  // It does roll.
}

TEST_F(FarmScenery, IsClosedAllRoundWithinItsExtent) {
  // Lines start 226 from the middle on all four sides and run out to the edge of the extent. At
  // steps of 0.7, a straight gap wider than that cannot slip between two of them.
  for (float along = -226; along < 226; along += 0.7f) {
    // The extent is a flat map, so its y is the world's z.
    const float ground = farm::ground_height({along, 226});
    EXPECT_FALSE(is_clear({along, ground, 226}, {along, ground, plan.extent.max().y})) << along;
    EXPECT_FALSE(is_clear({along, farm::ground_height({along, -226}), -226}, {along, 0, plan.extent.y})) << along;
    for (const float side : {-1.f, 1.f}) {
      // Where the ground dips below zero, the line starts at zero instead.
      const Vec3 inside{side * 226, std::max(0.f, farm::ground_height({side * 226, along})), along};
      EXPECT_FALSE(is_clear(inside, {side * plan.extent.max().x, inside.y, along})) << side << ", " << along;
    }
  }
}

TEST_F(FarmScenery, ItsPropsMoveWithoutLeavingTheirPlaces) {
  // How far each kind goes from where it starts.
  const std::map<std::string, float> reaches{{"Sheep", 13},    {"Cow", 15},    {"Hen", 4.5f},     {"Dog", 24},
                                             {"Bucket", 4.1f}, {"Sack", 3.7f}, {"Pumpkin", 0.35f}};
  const auto props = moving_props();
  run_seconds(20.5f);
  int moved = 0;
  for (const auto& [prop, before] : props) {
    moved += prop->world_matrix() != before;
    const auto reach = reaches.find(prop->name());
    // Column 3 of the earlier matrix holds the position. A prop whose name is not in the table may
    // go one metre at most.
    EXPECT_TRUE(is_near(prop->position(), before[3], reach == reaches.end() ? 1.f : reach->second)) << prop->name();
  }
  EXPECT_GE(moved, 30);
  EXPECT_EQ(dispatcher().aborted_handlers(), 0);
}

}  // namespace
}  // namespace content
