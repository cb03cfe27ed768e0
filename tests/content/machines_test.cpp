/*
 * Puts each work machine into a works yard and plays it by touch, to check its joints, the flags
 * and loads that follow from them, and the win. open builds a fresh engine, presses StartBtn and
 * waits for the clock; hold_for then holds named keys, while play_until hands the controls to the
 * autopilot. Both go through run_until, which runs frames until a condition holds or the time is
 * up. Results are read from the shared game state and from the scene, and references into the
 * scene last only until the next open.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/hud/machine_controls.h"
#include "content/worlds/scene_parts.h"
#include "controllers/camera/follow_camera.h"
#include "controllers/car/driver_controls.h"
#include "controllers/character/walker.h"
#include "engine/base/headless_host.h"
#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/game_manager.h"
#include "game/core/player.h"
#include "game/missions/hitch_win.h"
#include "game/missions/roller.h"
#include "game/vehicles/dump_truck.h"
#include "playtest/album.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/hands.h"
#include "playtest/session.h"
#include "support/touch_test.h"
#include "support/works_yard.h"

namespace content {
namespace {

using playtest::showing_control;

/// A machine at work in the works yard, played by touch.
class MachineTest : public playtest::TouchTest {
 protected:
  // Clears the game state once for each test; open does not, so a test can leave values for open
  // to find, and one that opens several trials may have to clear them itself.
  MachineTest() { game::state() = {}; }

  void open(MachineTrial trial, int level = 1) {
    controllers::driver_controls() = {};
    controllers::walker_controls() = {};
    game.reset();  // One engine at a time.
    game = std::make_unique<Engine>(std::vector{works_yard_scene(trial, level)}, 1);
    input().set_screen({});
    scenes().load(0);
    run_frames(1);
    // StartBtn has to show before it can be pressed, and the clock running is the sign that play
    // has begun.
    ASSERT_TRUE(run_until([] { return showing_control("StartBtn"); }, 3));
    hold_for({"StartBtn"}, 0.1f);
    ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 3));
  }

  /// Holds the keys for that long, or until the condition holds.
  void hold_for(
      std::initializer_list<std::string_view> keys, float seconds,
      const std::function<bool()>& until = [] { return false; }) {
    (void)run_until(until, seconds, [&] {
      // The key is looked up on every frame, since a control can appear or vanish while it is
      // held, as TipBtn does.
      for (const std::string_view key : keys) hands.hold(showing_control(key));
    });
    // One more frame with nothing held lets the release take effect before the caller reads
    // anything.
    run_frames(1);
  }
  [[nodiscard]] bool play_until(const std::function<bool()>& condition, float seconds) {
    // A new autopilot for each call, so it carries nothing over from an earlier stretch of play.
    playtest::Autopilot autopilot;
    return run_until(condition, seconds, [&] { autopilot.act(hands); });
  }

  // The path starts at the body of the player that is live now, so after a hand-over it is another
  // vehicle's.
  static Object& joint(std::string_view path) { return first_live<game::Player>()->body()->child(path); }
};

// A key, the joint it moves, and the way and pace it moves it; the sign of the rate is the
// direction.
struct JointCase {
  MachineTrial trial;
  std::string_view key, joint;
  int axis;    ///< Of the local angles, or of the local position when `slides`.
  float rate;  ///< Units a second while held, after any delay.
  float end;   ///< Where it stops however long it is held; NaN for a joint that turns on and on.
  bool slides = false;
};

const JointCase joint_cases[] = {
    {MachineTrial::digger, "SlewRight", "Body/Backhoe/Slew anchor/Slew", 2, 25, NAN},
    {MachineTrial::digger, "BoomDown", "Body/Backhoe/Slew anchor/Slew/Upright/Boom", 0, 15, 9},
    {MachineTrial::digger, "Tip", "Body/Backhoe/Slew anchor/Slew/Upright/Boom/Bucket", 0, -15, -90},
    {MachineTrial::excavator, "SlewLeft", "Body/House anchor/House", 2, -30, NAN},
    {MachineTrial::excavator, "BoomDown", "Body/House anchor/House/Upright/Boom", 0, 44.95f / 2, 25.75f},
    {MachineTrial::forklift, "ForksUp", "Body/Forks anchor/Forks", 1, 0.05f, 0.2f, true},
    {MachineTrial::crane, "SwingJib", "Body/Jib anchor/Jib", 0, 200, NAN},
    {MachineTrial::loader, "ArmsUp", "Body/Works anchor/Works/Upright/Arms anchor/Arms", 1, 15, 40},
    {MachineTrial::loader, "TurnLeft", "Body/Works anchor/Works", 2, -25, NAN},
};

class JointTest : public MachineTest, public testing::WithParamInterface<JointCase> {};
INSTANTIATE_TEST_SUITE_P(EachMachine, JointTest, testing::ValuesIn(joint_cases),
                         [](const testing::TestParamInfo<JointCase>& info) {
                           return formatted("{}_{}", int(info.param.trial), info.param.key);
                         });

TEST_P(JointTest, MovesOnlyWhileItsKeyIsHeldAndStopsAtItsEnd) {
  const JointCase& test = GetParam();
  open(test.trial);
  Object& part = joint(test.joint);
  // Angles are read unwrapped, so the difference stays true past a full turn: the jib turns 200
  // degrees in a second.
  const auto reading = [&] {
    return test.slides ? part.local_position()[test.axis] : part.unwrapped_euler()[test.axis];
  };
  const float start = reading();
  hold_for({test.key}, 1);
  const float moved = reading() - start;
  EXPECT_GT(moved * test.rate, 0) << "it moves the key's way";
  // For ForksUp, at 0.05 a second, one second may move the forks by 0.03 to 0.0551. The lower
  // limit leaves room for the delay before a joint starts.
  EXPECT_LE(std::abs(moved), std::abs(test.rate) * 1.1f + 1e-4f);
  EXPECT_GE(std::abs(moved), std::abs(test.rate) * 0.6f) << "at its rate";
  const float released = reading();
  // Forty-five frames give a joint that drifts on time to show it.
  run_frames(45);
  EXPECT_FLOAT_EQ(reading(), released) << "and stops when let go";

  if (std::isnan(test.end)) return;
  // Long enough to meet the stop: at 15 a second, eight seconds could sweep 120 degrees, and the
  // digger's Tip ends at -90.
  hold_for({test.key}, 8);
  EXPECT_NEAR(reading(), test.end, 1e-3f);
  hold_for({test.key}, 1);
  EXPECT_NEAR(reading(), test.end, 1e-3f) << "however long it is held";
}

// The flags are set to the before values, whatever the joint's real position, and compared while
// the key is down. Equal pairs, as for the loader's Tip, say that the key leaves them alone.
struct FlagCase {
  MachineTrial trial;
  std::string_view key;
  bool up_before, down_before;
  bool up_held, down_held;  ///< While the key is held.
};

/// Where the bucket or the forks stand, as the digger's loads and the lifting stages read it.
const FlagCase flag_cases[] = {
    {MachineTrial::digger, "Scoop", true, false, false, true},
    {MachineTrial::digger, "Tip", false, true, true, false},
    {MachineTrial::digger, "BoomUp", true, true, false, false},
    {MachineTrial::loader, "Scoop", true, false, false, true},
    {MachineTrial::loader, "Tip", true, true, true, true},
    {MachineTrial::loader, "ArmsUp", true, true, true, true},
    {MachineTrial::loader, "ArmsDown", true, true, false, false},
    {MachineTrial::loader, "TurnLeft", true, true, false, false},
    {MachineTrial::loader, "TurnRight", true, true, true, true},
    {MachineTrial::forklift, "ForksUp", false, true, true, false},
    // Forks that are already down stay ready to take a load while they are lowered further.
    {MachineTrial::forklift, "ForksDown", true, true, false, true},
};

TEST_F(MachineTest, EachKeyLeavesTheBucketOrForkFlagsAsItsMoveSays) {
  for (const FlagCase& test : flag_cases) {
    SCOPED_TRACE(formatted("{} {}", int(test.trial), test.key));
    open(test.trial);
    game::state().up = test.up_before;
    game::state().down = test.down_before;
    std::pair<bool, bool> held;
    // The condition is only a probe: it returns false, so the key is held for the full time, and
    // held keeps the last flags seen before the release.
    hold_for({test.key}, 0.3f, [&] {
      held = {game::state().up, game::state().down};
      return false;
    });
    EXPECT_EQ(held, std::pair(test.up_held, test.down_held));
  }
}

TEST_F(MachineTest, TheDiggerFillsItsBucketAtAHeapAndEmptiesItOnThePile) {
  game::state().dig = 3;  // Left by an earlier digging level.
  open(MachineTrial::digger);
  EXPECT_EQ(game::state().dig, 0);
  Object& bucket = joint("Body/Backhoe/Slew anchor/Slew/Upright/Boom/Bucket");
  Object& pile = *find("DigSite")->find_child("Pile");
  const auto has_soil = [&] { return bucket.child("Soil").active(); };

  // Tipping an empty bucket over the dump place does nothing.
  hold_for({"SlewRight"}, 6, [] { return false; });
  hold_for({"Tip"}, 1);
  run_frames(60);
  EXPECT_FALSE(pile.active());
  hold_for({"SlewLeft"}, 6);

  // Heap 1 lies straight behind: down, and scoop.
  hold_for({"SlewRight"}, 0.1f);
  hold_for({"BoomDown"}, 3);
  hold_for({"Scoop"}, 3);
  EXPECT_TRUE(run_until(has_soil, 2)) << "the soil shows 1.5 s after the bucket is in the heap";
  hold_for({"BoomUp"}, 3);
  // At 25 degrees a second this turns the boom up to about 112 degrees, from the heap to the dump
  // place; the same time to the left brings it back.
  hold_for({"SlewRight"}, 4.5f);
  hold_for({"Tip"}, 1);
  EXPECT_TRUE(run_until([&] { return !has_soil(); }, 2));
  EXPECT_TRUE(pile.active());
  EXPECT_EQ(game::state().dig, 1);
  // One load counts as 1, and the level is won at 3, as the autopilot's run below shows.
  EXPECT_FALSE(game::state().gamewin);

  // The first heap again, after its guide is gone for good: the bucket fills all the same.
  hold_for({"SlewLeft"}, 4.5f);
  hold_for({"BoomDown"}, 3);
  hold_for({"Scoop"}, 3);
  EXPECT_TRUE(run_until(has_soil, 2));
}

TEST_F(MachineTest, AMachinesKeysPulseOnlyWhereItsWorkIsLaidOut) {
  open(MachineTrial::digger);
  const auto pulsing = [] {
    // Other prompts may be live as well, so only those on an object with a HeldKey count as
    // machine keys.
    return std::any_of(ui::Prompt::all().begin(), ui::Prompt::all().end(), [](const ui::Prompt* prompt) {
      return prompt->is_live() && prompt->object().try_get<ui::HeldKey>();
    });
  };
  EXPECT_TRUE(run_until(pulsing, 1));
  Object& digger = *first_live<game::Player>()->body();
  const Vec3 spot = digger.position();
  digger.set_position(spot + Vec3{0, 0, 6});
  run_frames(2);
  EXPECT_FALSE(pulsing()) << "away from its heaps, nothing tells it to dig";
  digger.set_position(spot);
  EXPECT_TRUE(run_until(pulsing, 1));
}

TEST_F(MachineTest, SpaceHoldsTheKeyThatPulsesAndNoOther) {
  open(MachineTrial::digger);
  const auto pulsing_key = []() -> Object* {
    for (const ui::Prompt* prompt : ui::Prompt::all()) {
      if (prompt->is_live() && prompt->object().try_get<ui::HeldKey>()) return &prompt->object();
    }
    return nullptr;
  };
  ASSERT_TRUE(run_until([&] { return pulsing_key() != nullptr; }, 1));
  // Work the site by the keyboard alone until several keys have pulsed in turn.
  std::set<std::string> held;
  // Stops at three different keys, or after 1200 frames if the work gets stuck.
  for (int frame = 0; frame < 30 * 40 && held.size() < 3; ++frame) {
    Object* key = pulsing_key();
    input().report_key(key_action, key != nullptr && frame % 40 != 0);  // Let go now and then, to take the next.
    run_frames(1);
    // The key was chosen before the frame ran. When nothing pulsed it is null, and then a held
    // machine key of any name fails the check.
    for (const ui::Prompt* prompt : ui::Prompt::all()) {
      if (!prompt->object().try_get<ui::HeldKey>() || !prompt->object().get<Control>().is_held()) continue;
      EXPECT_EQ(&prompt->object(), key) << prompt->object().name() << " is held, but it does not pulse";
      held.insert(prompt->object().name());
    }
  }
  EXPECT_GE(held.size(), 3u) << "Space took the keys of the steps in turn";
}

TEST_F(MachineTest, TheAutopilotDigsOutALevelByTheKeysAlone) {
  open(MachineTrial::digger);
  ASSERT_TRUE(play_until([] { return playtest::open_dialog() == "LevelCompleteDialog"; }, 240));
  // Kept in the test report to show how long the level takes in game time, and not checked.
  RecordProperty("game_seconds", int(game_clock().now()));
  EXPECT_EQ(game::state().dig, 3);
  EXPECT_NEAR(find("DigSite")->child("Pile").local_scale().y, 0.0015f, 1e-5f);
}

TEST_F(MachineTest, TheDumpTruckTipsItsLoadAndHandsOverToThePickup) {
  open(MachineTrial::dump_truck, 2);
  // Taken before the tipping, because first_live gives the pickup once the hand-over is done.
  Object& truck = *first_live<game::Player>()->body();
  const ObjectRef heap = find("Tipper")->get<game::damperdust>().controls[game::damperdust::heap];
  Object& bed = truck.child("Body/Tipper anchor/Ram/Upright/Bed/Upright/Level");
  // Height of a point 4 ahead of the hinge. Later the front must be 2.5 higher while the hinge
  // stays within 0.3 of this height, which tells a tilt from a lift of the whole bed.
  const float front_before = bed.to_world({0, 0, 4}).y;
  hold_for({"TipBtn"}, 0.1f);
  EXPECT_FALSE(showing_control("TipBtn")) << "one press does it";
  run_frames(180);
  EXPECT_GT(bed.to_world({0, 0, 4}).y, front_before + 2.5f) << "the front of the bed rises";
  EXPECT_NEAR(bed.to_world({0, 0, 0}).y, front_before, 0.3f) << "about the hinge at its tail";
  // The truck going inactive is the sign of the hand-over.
  ASSERT_TRUE(run_until([&] { return !truck.active(); }, 15));
  run_frames(10);
  const Object& pickup = *first_live<game::Player>()->body();
  EXPECT_NE(&pickup, &truck);
  EXPECT_TRUE(pickup.active());
  EXPECT_NEAR(heap->local_scale().y, 0.9948f, 1e-4f);
}

TEST_F(MachineTest, AtLevelThreeTheHandOverMovesTheLevelToItsSecondStage) {
  open(MachineTrial::dump_truck, 3);
  Object& truck = *first_live<game::Player>()->body();
  const ObjectRef heap = find("Tipper")->get<game::damperdust>().controls[game::damperdust::heap];
  hold_for({"TipBtn"}, 0.1f);
  ASSERT_TRUE(run_until([&] { return !truck.active(); }, 10));
  EXPECT_EQ(game::state().count, 2);
  // Level 2 ends near 0.9948 instead, so the tolerance is a hundred times finer here.
  EXPECT_NEAR(heap->local_scale().y, 0.00185f, 1e-6f) << "its heap is a model in thousandths";
}

TEST_F(MachineTest, TheExcavatorFeedsTwentyRocksIntoTheCrusher) {
  open(MachineTrial::excavator);
  const auto& crusher = find("Crusher site")->child("Crusher/Throat").get<game::roller>();
  ASSERT_TRUE(play_until([] { return playtest::open_dialog() == "LevelCompleteDialog"; }, 200)) << crusher.i;
  RecordProperty("game_seconds", int(game_clock().now()));
  // At least, since more rocks may fall in between the win and the dialog.
  EXPECT_GE(crusher.i, game::roller::rocks_to_win);
}

TEST_F(MachineTest, TheHitchWinsOnceTheCartIsOnClosingInOnTheRig) {
  open(MachineTrial::forklift);
  Object& camera = first_live<controllers::FollowCamera>()->object();
  auto& hitch = find("GamePlay")->add<game::controloff>();
  // The component is set up by hand: its slots are filled with spares, and the real camera then
  // takes its own slot, because its distance is checked.
  hitch.controls = spare_slots(game::controloff::control_slots);
  hitch.controls.put(game::controloff::camera, camera);
  hitch.off();
  EXPECT_TRUE(game::state().gamewin);
  EXPECT_FALSE(game::state().b_IsTimeEnable) << "the clock stops";
  EXPECT_EQ(camera.get<controllers::FollowCamera>().distance, game::controloff::camera_distance);
  EXPECT_TRUE(run_until([] { return playtest::open_dialog() == "LevelCompleteDialog"; }, 2));
}

/// Only on request, since it needs OpenGL ES: ODDJOBS_PICTURES=folder.
TEST_F(MachineTest, PicturesOfEachMachineAtWorkAreSavedOnRequest) {
  const char* folder = std::getenv("ODDJOBS_PICTURES");
  if (!folder) GTEST_SKIP() << "ODDJOBS_PICTURES names no folder";
  const std::pair<MachineTrial, const char*> trials[] = {
      {MachineTrial::digger, "digger"},       {MachineTrial::dump_truck, "dump_truck"},
      {MachineTrial::excavator, "excavator"}, {MachineTrial::forklift, "forklift"},
      {MachineTrial::crane, "crane"},         {MachineTrial::loader, "loader"}};
  const Screen shapes[] = {
      {.width = 1280, .height = 720}, {.width = 1024, .height = 768}, {.width = 1680, .height = 720}};
  // One row for each trial, in the same order as trials, since the index is shared. An empty key
  // lets the autopilot play for that time; any other key is held.
  const std::vector<std::pair<std::string_view, float>> work[] = {
      {{"", 12}, {"", 12}, {"", 12}},
      {{"TipBtn", 0.1f}, {"", 4}, {"", 6}},
      {{"", 8}, {"", 8}, {"", 8}},
      {{"ForksUp", 1.5f}, {"", 0}, {"ForksDown", 1}},
      {{"SwingJib", 1}, {"SwingJib", 1}, {"SwingJib", 1}},
      {{"ArmsUp", 1.5f}, {"TurnLeft", 1}, {"Tip", 1.5f}},
  };
  const char* only = std::getenv("ODDJOBS_MACHINE");
  for (size_t trial = 0; trial < std::size(trials); ++trial) {
    if (only && std::string_view(only) != trials[trial].second) continue;
    for (const Screen& shape : shapes) {
      // The fixture clears the state once, but this test opens a game for each machine and screen,
      // up to 6 times 3.
      game::state() = {};
      open(trials[trial].first, trials[trial].first == MachineTrial::dump_truck ? 2 : 1);
      input().set_screen(shape);
      playtest::Album album(folder, formatted("{}_{}x{}", trials[trial].second, shape.width, shape.height));
      run_frames(20);
      album.take("start");
      int step = 0;
      for (const auto& [key, seconds] : work[trial]) {
        if (key.empty()) {
          (void)play_until([] { return false; }, seconds);
        } else {
          hold_for({key}, seconds);
        }
        // With the start this makes four pictures in each album.
        album.take(formatted("work_{}", ++step));
      }
      album.save_contact_sheet();
    }
  }
}

}  // namespace
}  // namespace content
