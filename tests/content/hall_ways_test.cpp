/*
 * Asks HallWays for a way across a floor of 20 by 20 with a wall in the middle, once with a gap
 * left and once without, and checks the points it returns.
 */
#include "content/campaigns/market/hall_ways.h"

#include <gtest/gtest.h>

namespace content {
namespace {

TEST(HallWays, AWayGoesRoundWhatIsBlockedAndEndsWhereItWasAskedTo) {
  HallWays ways({0, 0, 20, 20});
  ways.block({9, 0, 2, 15});  // A wall across the middle, open at the far end.
  // Given with a single request, unlike the wall, which stays blocked. The wall covers z from 0 to
  // 15, so the direct line at z = 4 is cut and the way must use the gap beyond 15.
  const Rect stand{14, 8, 2, 1};
  const Vec3 from{4, 0, 4}, to{16, 0, 4};
  for (const bool with_stand : {false, true}) {
    SCOPED_TRACE(with_stand);
    const std::vector<Vec3> way = ways.way(from, to, with_stand ? std::vector{stand} : std::vector<Rect>{});
    ASSERT_GE(way.size(), 2u);
    EXPECT_EQ(way.front(), from);
    EXPECT_EQ(way.back(), to);
    float longest_step = 0;
    for (size_t i = 0; i < way.size(); ++i) {
      const Vec2 point{way[i].x, way[i].z};
      // Not even half a cart's width into what is blocked.
      EXPECT_FALSE(Rect({9 - 0.5f, -1, 3, 16.5f}).contains(point)) << point.x << " " << point.y;
      // The stand grown by 0.5 on each side: x from 13.5 to 16.5 and z from 7.5 to 9.5.
      EXPECT_FALSE(with_stand && Rect({13.5f, 7.5f, 3, 2}).contains(point)) << point.x << " " << point.y;
      if (i > 0) longest_step = std::max(longest_step, glm::distance(way[i - 1], way[i]));
    }
    EXPECT_LE(longest_step, 1.21f) << "the points lie close enough for the guide to follow";
  }
}

TEST(HallWays, WithNoWayThroughItGoesStraight) {
  HallWays ways({0, 0, 20, 20});
  // This wall spans the full depth from 0 to 20, so no gap is left.
  ways.block({9, 0, 2, 20});
  const std::vector<Vec3> way = ways.way({4, 0, 4}, {16, 0, 4});
  for (const Vec3& point : way) EXPECT_NEAR(point.z, 4, 1e-4f);
}

}  // namespace
}  // namespace content
