/*
 * Builds the whole town and probes it with rays and with time. Some tests cast is_clear along
 * lines that must be free or must be blocked. Others run the world and compare where moving things
 * are with where they were or where their track allows. Lengths come from the town plan and sites,
 * so moving a road or a yard moves its checks too.
 */
#include "content/worlds/town/town.h"
#include "content/worlds/town/town_sites.h"
#include "support/world_test.h"

namespace content {
namespace {

class TownScenery : public WorldTest {
 protected:
  TownScenery() : WorldTest(town::build, town::plan()) { solid = {}; }  // Bodies block too.
};

TEST_F(TownScenery, LeavesRoadsPavementsAndCarParksClear) {
  constexpr float step = 0.24f;  // Less than the thinnest post.
  for_each_lane(town::pavement_width, [&](Vec3 from, Vec3 to) { EXPECT_TRUE(is_clear(from, to)); });
  for (const Rect yard : {town::works_car_park, town::museum_car_park}) {
    for (float z = yard.y + step; z < yard.max().y; z += step)
      EXPECT_TRUE(is_clear({yard.x + step, 0, z}, {yard.max().x - step, 0, z}));
  }
}

TEST_F(TownScenery, IsClosedAllRoundWithinItsExtent) {
  // Each ray runs outwards from the edge of the town to the plan's extent and must hit something
  // on the way. At 0.7 m apart, the rays find a gap wider than that.
  for (float along = -237; along < 237; along += 0.7f) {
    EXPECT_FALSE(is_clear({along, 0, 237}, {along, 0, plan.extent.max().y})) << along;
    EXPECT_FALSE(is_clear({along, 0, -202}, {along, 0, plan.extent.y})) << along;
    // The southern line lies at z -202, so the east and west sides have nothing to check below it.
    if (along < -202) continue;
    for (const float side : {-1.f, 1.f})
      EXPECT_FALSE(is_clear({side * 237, 0, along}, {side * plan.extent.max().x, 0, along})) << along;
  }
}

TEST_F(TownScenery, ItsPropsMoveWithoutLeavingTheirPlaces) {
  const auto props = moving_props();
  run_seconds(20.5f);
  int moved = 0;
  for (const auto& [prop, before] : props) {
    moved += prop->world_matrix() != before;
    // Column 3 of the matrix saved before the run is the prop's old position. Balloons may drift 4
    // m, the rest 0.2 m.
    EXPECT_TRUE(is_near(prop->position(), before[3], prop->name() == "Balloon" ? 4 : 0.2f)) << prop->name();
  }
  EXPECT_GE(moved, 15);
}

TEST_F(TownScenery, TheLandTrainKeepsToThePromenadeAndTurnsBackInsideItsSheds) {
  const town::site::LandTrain& track = town::site::land_train;
  // The middle and both flanks of the train are checked, from a train's length behind its first
  // position.
  for (const float aside : {-0.85f, 0.f, 0.85f}) {
    // Both ways, since a ray that sets out inside a solid does not meet it.
    const Vec3 tail{track.from_x - track.length, 0, track.z + aside}, head{track.to_x, 0, track.z + aside};
    EXPECT_TRUE(is_clear(tail, head));
    EXPECT_TRUE(is_clear(head, tail));
  }
  const Object& train = *find("Model_Truck");
  float last_x = train.position().x;
  int passes = 0;
  for (int i = 0; i < 400; ++i) {
    run_seconds(0.5f);
    const Vec3 at = train.position();
    EXPECT_NEAR(at.z, track.z, 0.01f);
    EXPECT_TRUE(at.x > track.from_x - 0.01f && at.x < track.to_x + 0.01f) << at.x;
    // The train runs towards greater x, so a smaller x than half a second ago means it went back
    // to the start. That must happen between the last metre of the track and the first, where the
    // sheds hide it. The 400 samples cover 200 seconds and must see it exactly twice.
    if (at.x < last_x) {
      ++passes;
      EXPECT_GT(last_x, track.to_x - 1) << "it turned back outside the far shed";
      EXPECT_LT(at.x, track.from_x + 1) << "it came back outside the near shed";
    }
    last_x = at.x;
  }
  EXPECT_EQ(passes, 2);
}

}  // namespace
}  // namespace content
