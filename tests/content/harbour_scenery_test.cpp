#include <optional>

#include "content/worlds/harbour/harbour.h"
#include "content/worlds/scenery.h"
#include "support/world_test.h"

namespace content {
namespace {

class HarbourScenery : public WorldTest {
 protected:
  HarbourScenery() : WorldTest(harbour::build, harbour::plan()) {}

  /// The height of whatever wheels would stand on there, if anything.
  static std::optional<float> floor_at(Vec2 point) {
    const auto hit = raycast({{point.x, 20, point.y}, -y_axis}, 40, {.bodies = false});
    if (!hit) return std::nullopt;
    return hit->point.y;
  }
};

TEST_F(HarbourScenery, EveryPlaceIsOnLevelLandOrADeckThatTheStreetsLeadTo) {
  std::vector<Place> places = plan.stops;
  places.insert(places.end(), plan.pumps.begin(), plan.pumps.end());
  places.insert(places.end(), std::begin(harbour::market_shelves), std::end(harbour::market_shelves));
  places.push_back(plan.free_drive_start);
  const Pose start = plan.free_drive_start;
  for (const Place& place : places) {
    EXPECT_TRUE(harbour::is_land(on_map(place.position))) << place.name;
    // A shelf is solid; one stands beside it.
    const Vec2 foot = on_map(place.position) + (place.name.ends_with("Shelves") ? Vec2{3.5f, 0} : Vec2{0});
    const auto floor = floor_at(foot);
    ASSERT_TRUE(floor) << place.name;
    EXPECT_NEAR(*floor, 0, 0.1f) << place.name;
    const RoadGraph::Nearest road = plan.roads.nearest(place.position);
    EXPECT_LT(road.distance, 100) << place.name;
    EXPECT_FALSE(plan.roads.route(start, road.point, std::nullopt, {}).empty()) << place.name;
  }
}

TEST_F(HarbourScenery, StreetsRunOnLandAndAreClearFromKerbToKerb) {
  for_each_lane(harbour::pavement_width, [&](Vec3 from, Vec3 to) {
    EXPECT_TRUE(is_clear(from, to));
    for (const Vec3 end : {from, to}) EXPECT_TRUE(harbour::is_land(on_map(end)));
  });
}

TEST_F(HarbourScenery, TheMarketHallIsOpenOnlyAtItsDoorAndItsAislesAreClear) {
  const Vec3 street{0, 0, -92}, back{0, 0, -176};
  EXPECT_TRUE(is_clear(street, back));
  // Round the shelves: across the front of the hall and down the aisles between them.
  EXPECT_TRUE(is_clear({-37, 0, -118}, {37, 0, -118}));
  for (const float x : {-35.f, -21.f, 21.f, 35.f}) EXPECT_TRUE(is_clear({x, 0, -110}, {x, 0, -176})) << x;
  // Beside the door the front is closed, and so are the sides and the back.
  EXPECT_FALSE(is_clear({-20, 0, -112}, {-20, 0, -92}));
  EXPECT_FALSE(is_clear({-30, 0, -140}, {-50, 0, -140}));
  EXPECT_FALSE(is_clear({30, 0, -140}, {50, 0, -140}));
  EXPECT_FALSE(is_clear({0, 0, -170}, {0, 0, -190}));
}

TEST_F(HarbourScenery, ThePenIsWalledAllRoundButForItsGate) {
  using harbour::pen, harbour::pen_east, harbour::pen_north;
  const Vec3 middle = harbour::pen_middle.position, gate = harbour::pen_gate.position;
  // Out through the gate and along the drive to the street, even from a spot beside the middle of the gate.
  EXPECT_TRUE(is_clear(middle, {150, 0, gate.z}));
  EXPECT_TRUE(is_clear(middle + Vec3{0, 0, 4}, {150, 0, gate.z + 4}));
  // Everywhere else the walls hold a car in: beside the gate, and across each of the other three sides.
  for (const float z : {pen.y + 6, pen_north - 6}) EXPECT_FALSE(is_clear({middle.x, 0, z}, {140, 0, z})) << z;
  EXPECT_FALSE(is_clear(middle, {middle.x, 0, pen.y - 10}));
  EXPECT_FALSE(is_clear(middle, {middle.x, 0, pen_north + 10}));
  EXPECT_FALSE(is_clear(middle, {pen_east + 10, 0, middle.z}));
  // Inside, the floor is clear from side to side.
  EXPECT_TRUE(is_clear({pen.x + 1, 0, middle.z + 10}, {pen_east - 1, 0, middle.z + 10}));
  EXPECT_TRUE(is_clear({middle.x + 5, 0, pen.y + 1}, {middle.x + 5, 0, pen_north - 1}));
}

TEST_F(HarbourScenery, ThePiersAndTheQuayStopAtTheSea) {
  // Wheels stand on the quay and the decks, and nothing at all holds them up over open water.
  for (const Vec2 deck : {Vec2{-100, 40}, Vec2{0, 100}, Vec2{30, 50}, Vec2{100, 8}})
    EXPECT_NEAR(floor_at(deck).value_or(-9), 0, 0.1f) << deck.x;
  for (const Vec2 sea : {Vec2{-50, 60}, Vec2{60, 80}, Vec2{0, 160}, Vec2{-200, 120}})
    EXPECT_LT(floor_at(sea).value_or(-9), harbour::sea_level) << sea.x << ", " << sea.y;
  // A railing closes each pier's sides and head, but for the North Pier's berth, where the ferry's ramp comes down.
  EXPECT_FALSE(is_clear({0, 0, 60}, {12, 0, 60}));
  EXPECT_FALSE(is_clear({4.5f, 0, 95}, {4.5f, 0, 115}));
  EXPECT_TRUE(is_clear({0, 0, 95}, {0, 0, harbour::north_pier_deck.max().y + 1}));
  // Under the deck, at the waterline, a boat meets the first pile along each side.
  for (const float side : {-1.f, 1.f}) {
    const Vec3 from{side * 6.4f, harbour::sea_level + 0.3f, harbour::quay_edge + 3};
    const auto pile = raycast({from, z_axis}, 90, {.bodies = false});
    ASSERT_TRUE(pile) << side;
    EXPECT_LT(pile->distance, 8) << side;
  }
  EXPECT_EQ(dispatcher().aborted_handlers(), 0);
}

}  // namespace
}  // namespace content
