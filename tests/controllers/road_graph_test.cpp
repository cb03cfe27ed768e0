/*
 * Checks the routes that a RoadGraph finds by their length, their last point and the side of the
 * road they keep to. The roads are 10 wide, so the lane on the right runs 2.5 from the centre
 * line.
 */
#include "controllers/roads/road_graph.h"

#include "controllers/roads/lane.h"
#include "support/engine_test.h"

namespace controllers {
namespace {

/// A square of 100 m with a footpath across its middle.
RoadGraph square_block() {
  RoadGraph graph;
  graph.add_way({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}, {0, 0, 0}}, 10);
  graph.add_way({{0, 0, 50}, {100, 0, 50}}, 4, RoadGraph::Kind::footpath);
  return graph;
}

TEST(RoadGraph, RoutesKeepRightAndNeverTurnRoundInTheRoad) {
  struct Case {
    const char* what;
    Vec3 goal;
    std::optional<float> arrival;
    bool on_foot;
    float length;
  };
  const Case cases[] = {
      {"just ahead", {2.5f, 0, 80}, 0, false, 60},
      {"just behind: once round the block", {2.5f, 0, 10}, 0, false, 360},
      {"across the block by road", {97.5f, 0, 40}, 180, false, 225},
      {"across the block by the footpath", {97.5f, 0, 40}, 180, true, 128},
      {"either way, so the nearer", {50, 0, 97.5f}, std::nullopt, false, 122},
  };
  const RoadGraph graph = square_block();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The expected lengths are a little under the sum of the straight legs. By the footpath these
    // are 30 + 95 + 10 = 135, against 128.
    const auto route = graph.route({{2.5f, 0, 20}, 0}, c.goal, c.arrival, {.uses_footpaths = c.on_foot});
    ASSERT_FALSE(route.empty());
    EXPECT_TRUE(is_near(route.back(), c.goal, 0.1f));
    EXPECT_NEAR(length_of(route), c.length, 5);
    // The rectangle runs from 2.4 to 97.6, so a point in the opposite lane or on the outer side
    // falls outside it.
    for (const Vec3 point : route) EXPECT_TRUE((Rect{2.4f, 2.4f, 95.2f, 95.2f}.contains({point.x, point.z})));
  }
}

TEST(RoadGraph, TurnsRoundOnlyAtADeadEnd) {
  EXPECT_TRUE(square_block().route({{2.5f, 0, 20}, 0}, {-2.5f, 0, 80}, 180, {}).empty());

  RoadGraph lane;
  lane.add_way({{0, 0, 0}, {0, 0, 100}}, 10);
  // The route goes 80 m up to the end and 90 m back, and crosses to the other lane there.
  EXPECT_NEAR(length_of(lane.route({{2.5f, 0, 20}, 0}, {-2.5f, 0, 10}, 180, {})), 173, 3);
}

}  // namespace
}  // namespace controllers
