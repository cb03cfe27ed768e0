/*
 * Checks a camera that orbits a target by means of a pivot inserted between the two. The fixture
 * builds a stage with a posed view below it; the tests feed press, drag and release straight to
 * the component, run frames, and read the turn as the pivot's yaw.
 */
#include "game/menus/orbit_camera.h"

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace game {
namespace {

class OrbitCamera : public EngineTest {
 protected:
  void SetUp() override { input().set_screen({.width = 1024, .height = 768}); }

  /// A view in a pose below a stage, which its MoveCam swings round the stage's origin.
  MoveCam& add_view(bool natural) {
    Object& stage = spawn("Stage", {40, 0, 40});
    Object& view = stage.add_child("View", {0, 2, -8}, {10, 0, 0});
    auto& orbit = view.add<MoveCam>();
    orbit.target = stage;
    orbit.tumbleSensitivity = 0.5f;
    orbit.naturalMotion = natural;
    run_frames(1);
    return orbit;
  }
  // Folds the angle into -180 to 180, so a turn of -19.2 held as 340.8 compares as -19.2.
  static float yaw(const MoveCam& orbit) { return std::remainder(orbit.camParent->local_euler().y, 360.f); }
};

TEST_F(OrbitCamera, HangsTheViewBelowAPivotAtTheTargetAndKeepsItsPose) {
  const MoveCam& orbit = add_view(true);
  const Object& pivot = *orbit.camParent;
  EXPECT_EQ(pivot.name(), "camParent");
  EXPECT_EQ(pivot.parent().get(), find("Stage").get());
  EXPECT_TRUE(is_near(pivot.position(), {40, 0, 40}));
  EXPECT_EQ(orbit.object().parent().get(), &pivot);
  EXPECT_TRUE(is_near(orbit.object().local_position(), {0, 2, -8}));
  EXPECT_TRUE(is_near(orbit.object().local_euler(), {10, 0, 0}));
}

TEST_F(OrbitCamera, TurnsByTheSidewaysDragInPixelsOfEachFrameAndOnlyWhileHeld) {
  // 76.8 pixels a unit of the plane at this height, and half a degree a pixel.
  for (const auto& [natural, sign] : {std::pair{true, 1.f}, {false, -1.f}}) {
    SCOPED_TRACE(natural);
    scene().unload();
    MoveCam& orbit = add_view(natural);
    orbit.press({-1, 0});
    run_frames(1);
    EXPECT_FLOAT_EQ(yaw(orbit), 0) << "a finger that has not moved turns nothing";
    orbit.drag({-0.5f, 2});
    run_frames(1);
    // From -1 to -0.5 is half a unit: 0.5 * 76.8 = 38.4 pixels, and half a degree each makes 19.2.
    EXPECT_NEAR(yaw(orbit), sign * 19.2f, 0.01f) << "only the sideways part of the drag counts";
    run_frames(3);
    EXPECT_NEAR(yaw(orbit), sign * 19.2f, 0.01f) << "the drag is counted once";
    orbit.drag({-0.75f, 2});
    run_frames(1);
    // Measured from the last drag point, not from the press: -0.25 units is -19.2 pixels, which
    // takes 9.6 degrees off.
    EXPECT_NEAR(yaw(orbit), sign * 9.6f, 0.01f);
    orbit.release();
    orbit.drag({3, 0});
    run_frames(1);
    EXPECT_NEAR(yaw(orbit), sign * 9.6f, 0.01f) << "a lifted finger drags nothing";
  }
}

}  // namespace
}  // namespace game
