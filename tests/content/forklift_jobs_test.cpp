/*
 * Tests the forklift's jobs at three depths. Levels 4 and 8 are played by the autopilot to the
 * win, with stops on the way to look at the forks, the rack and the hints. The third test builds a
 * small stage of its own with two deliveries and calls the sensor's trigger handler itself, so no
 * driving is involved. In all of them the pickitem on the sensor is the centre: its check flag
 * tells that something is carried, and its i counts what has been delivered.
 */
#include <gtest/gtest.h>

#include "content/art/mesh_kit.h"
#include "content/campaigns/machines.h"
#include "content/campaigns/site/building_site.h"
#include "content/campaigns/site/site_deliveries.h"
#include "content/campaigns/story.h"
#include "content/hud/machine_controls.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/missions/deliveries.h"
#include "game/missions/truck_stops.h"
#include "game/scenery/route_guide.h"
#include "playtest/session.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

using game::state;

class ForkliftJobsTest : public LevelTrialTest {
 protected:
  void open(int level) { LevelTrialTest::open(content::building_site(), level); }
  /// Played until the level is won, and then left alone until its dialog is in, before any finger can press on.
  [[nodiscard]] bool wins_within(float seconds) {
    // The wait for the dialog begins only after the win, so a level that is not won fails without
    // it.
    return play_until([] { return game::level_controller().win; }, seconds) &&
           run_until([] { return open_dialog() == "LevelCompleteDialog"; }, 5);
  }
  // Gives the name of the first held key with a live prompt, which is the move asked for next, or
  // an empty string when none pulses.
  static std::string pulsing_key() {
    for (const content::ui::Prompt* prompt : content::ui::Prompt::all()) {
      if (prompt->is_live() && prompt->object().try_get<content::ui::HeldKey>()) return prompt->object().name();
    }
    return "";
  }
};

TEST_F(ForkliftJobsTest, ThePalletsGoOnlyWithTheForksAtTheirHeightAndTheFifthHandsOverToTheLastStop) {
  open(4);
  Object& forklift = *scene().find("Forklift");
  auto& carried = scene().find("ForkSensor")->get<game::pickitem>();
  Object& forks = forklift.child("Body/Forks anchor/Forks");
  EXPECT_EQ(goal_hint(), "Pick up the pallet of bricks");

  // The first pallet is on the ground and goes onto a stand: it is taken low, and set down only once raised.
  ASSERT_TRUE(play_until([&] { return carried.check; }, 30));
  run_seconds(0.1f);
  // Below 0.11 the forks count as down and above 0.18 as raised. The gap between the two limits
  // means that a lift must really have taken place between pick-up and delivery.
  EXPECT_LT(forks.local_position().y, 0.11f);
  EXPECT_EQ(goal_hint(), "Set the bricks on the scaffold");
  ASSERT_TRUE(play_until([&] { return pulsing_key() == "ForksUp"; }, 10)) << "the stand is out of reach with them down";
  ASSERT_TRUE(play_until([&] { return carried.i == 1; }, 30));
  EXPECT_GT(forks.local_position().y, 0.18f);
  EXPECT_TRUE(carried.activ[0]->active()) << "the pallet stands on the stand";

  ASSERT_TRUE(play_until([&] { return carried.i == 5; }, 150));
  // Five pallets are done, and the sensor's object is switched off as driving takes over again.
  // Its component is still read below, for the controls that must have gone with it.
  ASSERT_TRUE(play_until([&] { return !carried.object().active(); }, 5)) << "the fade ends with the forks' part done";
  EXPECT_EQ(state().i, game::arrow_steering);
  EXPECT_FALSE(carried.controls[game::pickitem::driving_control]->active()) << "the keys go with the forks' work";
  EXPECT_EQ(goal_hint(), "Park the forklift in its bay");
  ASSERT_TRUE(wins_within(60));
  EXPECT_TRUE(state().gamewin);
}

TEST_F(ForkliftJobsTest, TheRackIsStackedInThreeLiftsBeforeAnyPalletIsOffered) {
  open(8);
  Object& forklift = *scene().find("Forklift");
  auto& lifts = forklift.get<game::load>();
  auto& carried = scene().find("ForkSensor")->get<game::pickitem>();
  EXPECT_EQ(goal_hint(), "Drive up to the rack");
  // These three slots hold the pallets to be delivered afterwards. They stay hidden until the rack
  // is done, and the count of 3 at the end is theirs.
  for (const int slot : {16, 17, 18}) EXPECT_FALSE(carried.obj[slot]->active()) << slot;

  // Lined up by its button, the forklift stands where the rack wants it, below the anchor that frees it.
  ASSERT_TRUE(play_until([&] { return lifts.check; }, 60));
  // The first lift is finished here: its load has gone from slot 0 and shows in slot 1.
  EXPECT_EQ(state().count, 2);
  EXPECT_NEAR(forklift.local_position().y, game::GameWin::freed_height, 0.3f);
  EXPECT_FALSE(lifts.loads[0]->active());
  EXPECT_TRUE(lifts.loads[1]->active()) << "the first pallet is on the low shelf";

  ASSERT_TRUE(play_until([&] { return lifts.check2; }, 40));
  // The second lift's flag is not waited for, but it must be set by the time the third's is, so a
  // lift that was skipped would show.
  EXPECT_TRUE(lifts.check1);
  EXPECT_TRUE(lifts.loads[1]->active() && lifts.loads[2]->active()) << "one on each shelf";
  EXPECT_FALSE(lifts.loads[3]->active());
  ASSERT_TRUE(play_until([&] { return carried.obj[16]->active(); }, 2)) << "the pallets come once the rack is done";

  ASSERT_TRUE(wins_within(150));
  EXPECT_EQ(carried.i, 3);
  EXPECT_TRUE(lifts.loads[2]->active()) << "no lift was done twice";
}

/// The glue of the delivery levels, on a level whose rows bring out a pick-up later: level 7.
TEST_F(ForkliftJobsTest, TheDeliveriesAreNamedByTheLevelsRowsAndLeadToOneThingAtATime) {
  // The state is cleared before the level is set, since the other order would wipe out the 7
  // again.
  state() = {};
  state().i_CurrentLevel = 7;
  // Filled in by the callback that builds the stage. The rig is needed after that callback has
  // returned, so it is created on the heap and handed out through this pointer.
  content::site::DeliveryRig* rig = nullptr;
  LevelTrialTest::open(
      [&rig](content::Stage& stage) {
        const content::Machine forklift = content::add_forklift(stage, {{0, 0, -60}, 0});
        Object& tool = forklift.vehicle.add_child("Tool");
        Object& sensor = tool.add_child("Sensor");
        add_trigger<BoxCollider>(sensor, Vec3{0.5f});
        content::MeshKit kit;
        kit.box(Vec3{0}, Vec3{1}, colors::white);
        const content::MeshPtr box = kit.finish();
        // The x position goes into both hints, so a hint such as "Pick up 10" tells which of the
        // two items is meant.
        const auto item = [box](float x) {
          return content::site::Delivery{
              .pick_up = {{x, 0, -40}, 0},
              .drop = {{x, 0, -20}, 0},
              .look = box,
              .pick_up_sign = {0, {}, "Pick up " + std::to_string(int(x))},
              .drop_sign = {0, {}, "Drop " + std::to_string(int(x))},
          };
        };
        const std::vector<content::site::Delivery> items{item(10), item(20)};
        rig = new content::site::DeliveryRig(content::site::add_deliveries(stage, sensor, {tool}, items));
        content::add_opening(stage, "Trial", "Carry two things.");
      },
      content::farm_environment);
  ASSERT_NE(rig, nullptr);
  // Takes ownership of the rig, so it is freed at the end of the test, even if a later check
  // fails.
  const std::unique_ptr<content::site::DeliveryRig> owned(rig);
  game::pickitem& carried = rig->items;
  run_seconds(0.2f);

  EXPECT_EQ(rig->pick_ups[0]->name(), "P1");
  EXPECT_EQ(rig->pick_ups[0]->tag(), "Collect");
  EXPECT_EQ(rig->drops[1]->name(), "Pd2");
  EXPECT_EQ(rig->drops[1]->tag(), "Drop");
  // Each list of the sensor starts the level's items at a different index, so one entry is checked
  // in each of the four. The first pick-up is at 14 in one list, for example, while its carried
  // look is at 3 in another.
  EXPECT_EQ(carried.obj[14], rig->pick_ups[0]);
  EXPECT_EQ(carried.obj1[3], rig->carried[0]);
  EXPECT_EQ(carried.stops[18], rig->drops[1]);
  EXPECT_EQ(carried.activ[15], rig->delivered[1]);
  EXPECT_FALSE(rig->pick_ups[1]->active()) << "the second comes out with the first delivery";
  EXPECT_EQ(goal_hint(), "Pick up 10");

  // Stands in for driving the forks up to the first pick-up: the handler gets the collider it
  // would have met. The short run afterwards lets the hint catch up.
  carried.on_trigger_stay(rig->pick_ups[0]->get<Collider>());
  run_seconds(0.1f);
  EXPECT_TRUE(rig->carried[0]->active());
  EXPECT_EQ(goal_hint(), "Drop 10") << "nothing else is offered while it is carried";
  // One delivery must do two things, show the first item at its drop and bring out the second
  // pick-up, which the hint then names.
  carried.on_trigger_stay(rig->drops[0]->get<Collider>());
  run_seconds(0.1f);
  EXPECT_TRUE(rig->delivered[0]->active());
  EXPECT_TRUE(rig->pick_ups[1]->active());
  EXPECT_EQ(goal_hint(), "Pick up 20");
}

}  // namespace
}  // namespace playtest
