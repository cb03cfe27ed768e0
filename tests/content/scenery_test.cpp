#include "content/worlds/scenery.h"

#include <gtest/gtest.h>

#include "content/art/palette.h"

namespace content {
namespace {

/// Whether a point of the map lies on one of the mesh's triangles, seen from above.
bool covers(const Mesh& mesh, Vec2 point) {
  const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec2 a = on_map(mesh.vertices[mesh.indices[i]].position),
               b = on_map(mesh.vertices[mesh.indices[i + 1]].position),
               c = on_map(mesh.vertices[mesh.indices[i + 2]].position);
    const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
  }
  return false;
}

TEST(SceneryLand, LeavesOutOnlyTheFacetsThatGroundLaidOnTopCoversWhole) {
  const RoadGraph roads;
  SceneryBuilder builder(roads, 0, [](Vec2 point) { return 0.1f * point.x; });
  // Off the grid of facets, as a field's edges are: it covers one of the 5 m facets whole and cuts others.
  const Rect field{3, 3, 11, 8};
  builder.lay_land(
      {0, 0, 20, 20}, 5, [](Vec3) { return palette::grass; }, std::span{&field, 1});
  const Scenery scenery = builder.finish();
  ASSERT_EQ(scenery.land.size(), 1u);
  const Mesh &fine = *scenery.land.front().fine, &coarse = *scenery.land.front().coarse;
  EXPECT_EQ(fine.indices.size() / 3, 2 * (16 - 1));
  // From afar, facets twice as large, none of which the field covers whole; they lie a little lower.
  EXPECT_EQ(coarse.indices.size() / 3, 2 * 4u);
  for (float x = 0.25f; x < 20; x += 0.5f) {
    for (float z = 0.25f; z < 20; z += 0.5f) {
      EXPECT_TRUE(covers(fine, {x, z}) || field.contains({x, z})) << "a hole at (" << x << ", " << z << ")";
      EXPECT_TRUE(covers(coarse, {x, z})) << "a hole afar at (" << x << ", " << z << ")";
    }
  }
  for (const Vertex& corner : coarse.vertices) EXPECT_LT(corner.position.y, 0.1f * corner.position.x);
  // So that one is drawn exactly where the other stops.
  EXPECT_EQ(fine.bounds.min, coarse.bounds.min);
  EXPECT_EQ(fine.bounds.max, coarse.bounds.max);
}

TEST(SceneryLand, CoarseLandHasNoStandIn) {
  const RoadGraph roads;
  SceneryBuilder builder(roads, 0, [](Vec2) { return 0.f; });
  builder.lay_land({0, 0, 40, 40}, 20, [](Vec3) { return palette::grass; });
  const Scenery scenery = builder.finish();
  EXPECT_TRUE(scenery.land.empty());
  ASSERT_EQ(scenery.ground.size(), 1u);
  EXPECT_EQ(scenery.ground.front()->indices.size() / 3, 2 * 4u);
}

}  // namespace
}  // namespace content
