/*
 * Puts scenery components on bare props, lets the test clock run and compares the poses with
 * figures worked out from speeds, delays and the level number. The fixture clears the shared game
 * state first, because shuttles and the pedestrian read the current level from it. Tests change
 * the level or send a message, run frames or seconds, and only then read the transform. No physics
 * contact is involved, so time and that state are the inputs that matter.
 */
#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/scenery/movers.h"
#include "game/scenery/shuttles.h"
#include "game/scenery/spinners.h"
#include "support/engine_test.h"

namespace game {
namespace {

class SceneryMotion : public EngineTest {
 protected:
  // The game state is shared by all tests in the program, so a level left over from an earlier one
  // would change how the props move.
  SceneryMotion() { state() = {}; }

  template <class T>
  static Object& prop(Vec3 position = Vec3{0}, Vec3 euler = Vec3{0}) {
    return spawn("Prop", position, euler).add<T>().object();
  }
};

TEST_F(SceneryMotion, SpinnersTurnAtTheirSpeedFromAnyAngleAndNeverJump) {
  const std::pair<Object&, Vec3> degrees_a_second[] = {{prop<zroatation1>({}, {0, 0, 40}), {0, 0, 200}},
                                                       {prop<zroatation2>(), {0, 0, -250}},
                                                       {prop<LoopRotateQib>({}, {0, 130, 0}), {0, 50, 0}},
                                                       {prop<cartrye>({}, {25, 90, 0}), {-300, 0, 0}},
                                                       {prop<TyreRotation>(), {180, 0, 0}},
                                                       {prop<rotate>(), {0, 0, 60}}};
  // Twenty-five seconds take even the slowest prop, at 50 degrees a second, through 1250 degrees,
  // so each passes the wrap at 360 several times.
  for (int frame = 0; frame < 25 * Clock::frames_per_second; ++frame) {
    std::vector<Quat> expected;
    for (const auto& [object, speed] : degrees_a_second) {
      // The expectation starts from the rotation just before the frame, so rounding can't pile up
      // over the run. Multiplying on the right turns the prop about its own axis, whatever angle
      // it started from.
      expected.push_back(object.rotation() * from_euler(speed * Clock::frame_seconds));
    }
    run_frames(1);
    for (size_t i = 0; i < expected.size(); ++i) {
      // Turned vectors are compared because a quaternion and its negative are the same rotation.
      // (1, 1, 1) lies on none of the three axes, so a turn about any of them moves it.
      ASSERT_TRUE(is_near(degrees_a_second[i].first.rotation() * Vec3{1}, expected[i] * Vec3{1})) << i << " " << frame;
    }
  }
}

TEST_F(SceneryMotion, SingleTurnsWaitForTheirDelay) {
  Object &rocker = prop<updown1>(), &hatch = prop<moveTOO>();
  moveTOO& turn = hatch.get<moveTOO>();
  turn.axis = "z";
  turn.value = 90;
  turn.timeOrSpeed = "speed";
  // At 45 degrees a second after a delay of 4 s, the hatch has turned for 1 s when 5 s have passed
  // and stands at 45. It reaches 90 at 6 s, and the reading at 9 s shows that it stays there.
  turn.ThatValueTime = 45;
  turn.delay = 4;
  run_seconds(5);
  EXPECT_TRUE(is_near(rocker.local_euler(), {0, 0, 0}));
  EXPECT_TRUE(is_near(hatch.local_euler(), {0, 0, 45}));
  run_seconds(4);
  EXPECT_TRUE(is_near(rocker.local_euler(), {40, 0, 0}, 0.01f));
  EXPECT_TRUE(is_near(hatch.local_euler(), {0, 0, 90}));
}

TEST_F(SceneryMotion, ABillboardFacesLikeTheCamera) {
  const Object& camera = spawn("Camera", {}, {20, 70, 0}).add<Camera>().object();
  // The sign hangs on a post turned by 200 degrees, so copying the camera's angles into its local
  // rotation would not be enough: the world directions have to agree.
  const Object& sign = spawn("Post", {}, {0, 200, 0}).add_child("Sign").add<BillBoard>().object();
  run_frames(1);
  EXPECT_TRUE(is_near(sign.forward(), camera.forward()));
}

TEST_F(SceneryMotion, ShuttlesKeepToTheStrokeOfTheLevel) {
  struct Case {
    Object& object;
    int level;
    float bottom, top;
  };
  // The whole list is built before the loop body first runs, so all five props are in the scene
  // from the first case on and later ones live through the levels of earlier ones.
  for (const Case& c : {Case{prop<jack>(), 3, -1.45f, -0.5f},
                        {prop<jack>(), 4, -1.4f, -0.5f},
                        {prop<jack1>(), 7, -0.2f, 0.7f},
                        {prop<jack1>(), 6, -1.3f, -0.2f},
                        {prop<loopro>(), 1, 9.12f, 12.75f}}) {
    state().i_CurrentLevel = c.level;
    // Ten seconds let the prop settle into the stroke of the level just set; the extremes are
    // taken only over the ten that follow.
    run_seconds(10);
    float lowest = 100, highest = -100;
    for (int frame = 0; frame < 10 * Clock::frames_per_second; ++frame) {
      run_frames(1);
      lowest = std::min(lowest, c.object.position().y);
      highest = std::max(highest, c.object.position().y);
    }
    EXPECT_FLOAT_EQ(lowest, c.bottom);
    EXPECT_FLOAT_EQ(highest, c.top);
  }
}

TEST_F(SceneryMotion, ASwingOnlySwingsOnceItIsTold) {
  Object& arm = prop<looproat1>();
  run_seconds(2);
  EXPECT_TRUE(is_near(arm.unwrapped_euler(), {0, 0, 0}));
  arm.send("startMoving");
  // 160 degrees at 55 a second take about 2.91 s, so with the extra half second the angle is read
  // 3.41 s after the message. The 3 degrees allowed are about 0.05 s of travel.
  run_seconds(0.5f + 160.f / 55);
  EXPECT_NEAR(arm.unwrapped_euler().x, -160, 3);
}

TEST_F(SceneryMotion, TheFinishSlidesFromSideToSide) {
  const Object& finish = prop<FinishMove>();
  for (const float x : {-3.5f, 3.5f, -3.5f}) {
    run_seconds(2);
    EXPECT_NEAR(finish.position().x, x, 0.01f);
  }
}

TEST_F(SceneryMotion, TheBinsLidsOpenOneAfterTheOther) {
  // The lids are handed to the component nowhere; their names are the only link, so they must
  // exist before it runs.
  const Object &first = spawn("dhakan1"), &second = spawn("dhakan2");
  prop<animation_drop_garbage>();
  run_seconds(5.1f);
  EXPECT_FLOAT_EQ(first.unwrapped_euler().x, -103);
  EXPECT_FLOAT_EQ(second.unwrapped_euler().x, 90);
  run_seconds(6.2f);
  EXPECT_FLOAT_EQ(second.unwrapped_euler().x, -161);
}

TEST_F(SceneryMotion, ThePedestrianWalksInSomeLevelsAndHasCompanyInOne) {
  for (const auto& [level, metres] : {std::pair{1, 1.f}, {5, 0.f}, {10, 1.f}}) {
    state().i_CurrentLevel = level;
    Object &walker = prop<walk>(), &lady = spawn("Lady");
    // The lady starts hidden in each pass, so finding her active can only be the walker's doing.
    // Walkers of earlier passes stay in the scene, but each has its own lady.
    lady.set_active(false);
    walker.get<walk>().lady = lady;
    run_seconds(1);
    EXPECT_NEAR(walker.position().z, metres, 0.01f);
    EXPECT_EQ(lady.active(), level == 10);
  }
}

}  // namespace
}  // namespace game
