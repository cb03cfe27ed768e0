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
  SceneryBuilder builder(roads, 0, [](Vec2) { return 0.f; });
  // Off the grid of facets, as a field's edges are: it covers one of the 5 m facets whole and cuts others.
  const Rect field{3, 3, 11, 8};
  builder.lay_land(
      {0, 0, 20, 20}, 5, [](Vec3) { return palette::grass; }, std::span{&field, 1});
  const Scenery scenery = builder.finish();
  ASSERT_EQ(scenery.ground.size(), 1u);
  const Mesh& land = *scenery.ground.front();
  EXPECT_EQ(land.indices.size() / 3, 2 * (16 - 1));
  for (float x = 0.25f; x < 20; x += 0.5f) {
    for (float z = 0.25f; z < 20; z += 0.5f) {
      EXPECT_TRUE(covers(land, {x, z}) || field.contains({x, z})) << "a hole at (" << x << ", " << z << ")";
    }
  }
}

}  // namespace
}  // namespace content
