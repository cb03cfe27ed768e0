/*
 * Checks everything that waits or moves over time: routines, delayed calls, tweens, animations and
 * the pacing of frames. Counter tallies the calls that reach it, either directly or by the name it
 * listens to, which is how tweens and clips report back. The tests step frames of a thirtieth of a
 * second and compare tallies and positions with values worked out from speed and time. The last
 * test feeds a pacer with made-up clock times and needs no game.
 */
#include "engine/animation/animation.h"
#include "engine/time/frame_pacer.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Counter : public Behaviour {
 public:
  // Tweens and clips below call this by its name, so the text must match theirs.
  Counter() { listen("count", &Counter::count); }

  void count() { ++counted; }
  Routine keep_counting(Wait wait) {
    // Counting is the loop's last part, so the first count comes after one full wait and not at
    // the start.
    for (;; count()) co_await wait;
  }
  Routine count_then_stumble() {
    co_await next_frame();
    count();
    // Nothing has this name, so the routine ends here and the second count is never reached.
    find("nothing")->destroy();
    count();
  }

  int counted = 0;
};

class TimingTest : public EngineTest {
 protected:
  Object& object = spawn("object");
  Counter& counter = object.add<Counter>();
};

TEST_F(TimingTest, RoutinesOutliveDisablingButNotDeactivationWhileDelayedCallsOutliveBoth) {
  counter.start_routine(counter.keep_counting(wait_seconds(1)));
  counter.set_enabled(false);
  run_seconds(2);
  EXPECT_EQ(counter.counted, 2);

  object.set_active(false);
  // Being active again does not revive the routine that the deactivation ended, so the tally stays
  // at 2.
  object.set_active(true);
  run_seconds(2);
  EXPECT_EQ(counter.counted, 2);

  counter.call_after(1, &Counter::count);
  object.set_active(false);
  run_seconds(1);
  EXPECT_EQ(counter.counted, 3);

  bool arrived = false;
  counter.call_after(1, [&] { arrived = true; });
  // The removal takes the pending call with it. Disabling or deactivating would have let it
  // through.
  counter.remove();
  run_seconds(2);
  EXPECT_FALSE(arrived);
}

TEST_F(TimingTest, OnlyRealTimeRunsAtTimeScaleZero) {
  game_clock().set_time_scale(0);
  counter.call_after(0.5f, &Counter::count);
  counter.start_routine(counter.keep_counting(wait_seconds(0.5f)));
  // The only one of the three that goes on: three waits of one real second give three counts.
  counter.start_routine(counter.keep_counting(wait_real_seconds(1)));
  run_seconds(3);
  EXPECT_EQ(counter.counted, 3);
}

TEST_F(TimingTest, AMissingObjectEndsARoutine) {
  counter.start_routine(counter.count_then_stumble());
  run_frames(5);
  EXPECT_EQ(counter.counted, 1);
  expected_aborts = 1;
}

TEST_F(TimingTest, AnEqualLaunchIsDroppedAndADifferentOneTakesOverFromWhereTheObjectIs) {
  object.set_local_position({0, 7, 0});
  for (int frame = 0; frame < 30; ++frame) {
    // Launched anew in each frame with the same values. If that restarted the tween, it would not
    // be halfway, at x = 5, after one of its two seconds.
    tween::move_to(object, {.x = 10, .time = 2, .on_complete = {object, "count"}});
    run_frames(1);
  }
  EXPECT_TRUE(is_near(object.position(), {5, 7, 0}));

  tween::scale_to(object, {.x = 3, .time = 2});
  // The way from 5 to 0.1 is 4.9 long and takes one second at this speed. The easing overshoots,
  // yet the end must be hit exactly. The scaling is another kind of tween and runs on beside it.
  tween::move_to(object, {.x = 0.1f, .speed = 4.9f, .ease = Ease::easeOutElastic});
  run_seconds(1);
  EXPECT_EQ(object.position(), Vec3(0.1f, 7, 0));
  EXPECT_TRUE(is_near(object.local_scale(), {2, 1, 1}));
  run_seconds(1);
  // The first move was replaced before its end, so its completion is never reported.
  EXPECT_EQ(counter.counted, 0);
}

TEST_F(TimingTest, TweensWithoutTimeOrDistanceEndAtTheNextStep) {
  // The object is already at x = 0, so there is no distance to cover. The end is still reported,
  // but by the next step and not within the launch.
  tween::move_to(object, {.x = 0, .speed = 3, .on_complete = {object, "count"}});
  tween::scale_to(object, {.x = 2, .time = 0, .on_complete = {object, "count"}});
  EXPECT_EQ(counter.counted, 0);
  run_frames(1);
  EXPECT_EQ(counter.counted, 2);
  EXPECT_EQ(object.local_scale().x, 2);
}

TEST_F(TimingTest, AJointPassesNinetyDegreesPausesAndTurnsBackWithoutFlipping) {
  // One second of delay and two of turning at 100 degrees a second give 200.
  tween::rotate_to(object, {.x = 1080, .speed = 100, .delay = 1});
  run_seconds(3);
  tween::pause(object);
  run_seconds(1);
  EXPECT_TRUE(is_near(object.local_euler(), {200, 0, 0}, 0.01f));
  tween::resume(object);
  run_seconds(2);
  // The joint stands at 400 by now, and one second backwards leads to 300. Working from wrapped
  // angles would start at 40 instead.
  tween::rotate_to(object, {.x = -1080, .speed = 100});
  run_seconds(1);
  tween::stop(object);
  run_seconds(1);
  EXPECT_TRUE(is_near(object.unwrapped_euler(), {300, 0, 0}, 0.01f));
}

TEST_F(TimingTest, LoopsRestartOrSwingBackInTheirOwnSpace) {
  Object& turned = spawn("turned", Vec3{0}, {0, 90, 0});
  Object &looping = turned.add_child("looping"), &swinging = turned.add_child("swinging");
  tween::move_to(looping, {.z = 6, .loop = Loop::loop});
  tween::move_to(swinging, {.z = 6, .loop = Loop::ping_pong, .space = Space::world});
  // The results fit passes of 30 frames, so 40 frames are a third into the second pass: 2 after a
  // restart, 6 - 2 = 4 on the way back. The parent's turn carries local z to world x.
  run_frames(40);
  EXPECT_TRUE(is_near(looping.position(), {2, 0, 0}));
  EXPECT_TRUE(is_near(swinging.position(), {0, 0, 4}));
}

TEST_F(TimingTest, AnAnimatorPlaysTheClipThatItsParametersChoose) {
  Object& arm = object.add_child("Arm");
  const auto raise_to = [](const char* name, float height) {
    return share({.name = name,
                  .tracks = {{"Arm", Clip::Property::position, {{0, Vec3{0}}, {1, y_axis * height}}}},
                  .cues = {{1, "count"}}});
  };
  object.add<Animation>(std::vector{raise_to("Low", 1), raise_to("High", 4)});
  Animator& animator = object.add<Animator>(
      std::vector<Animator::State>{{"High", [](const Animator& a) { return a.get_bool("Keen"); }}, {"Low"}});
  run_seconds(2);
  EXPECT_EQ(arm.position().y, 1);
  EXPECT_EQ(counter.counted, 1);
  animator.set_bool("Keen", true);
  // The new clip starts from its beginning: half of the way to 4 is 2.
  run_seconds(0.5f);
  EXPECT_NEAR(arm.position().y, 2, 1e-3);
}

TEST(FramePacer, GivesThirtyFramesASecondOnAnyDisplayAndDoesNotCatchUpALongStall) {
  for (const double refresh : {8.0, 30.0, 50.0, 60.0, 144.0}) {
    FramePacer pacer;
    int frames = 0;
    // At 8 Hz each call has to yield 3.75 frames on average, while at 144 Hz about 1440 calls
    // share 300.
    for (double now = 0; now < 10; now += 1 / refresh) frames += pacer.frames_due(now);
    EXPECT_NEAR(frames, 300, 4) << refresh << " Hz";
    // The clock jumps from 10 to 60 seconds. Catching up would give 1500 frames.
    EXPECT_EQ(pacer.frames_due(60), 1);
  }
}

}  // namespace
}  // namespace engine
