/*
 * Fights the steamers of water levels 7 and 10 and checks the two views of the boat, helm and
 * cannon. A view is recognised by its controls: the throttle lever belongs to the helm and the
 * fire button to the cannon. Losing the boat must clear both sets, and Continue must bring back
 * the view it was lost in. The steering mode is shared state that outlasts a visit to the cannon.
 * run_until only lets time pass, while play_until hands the controls to the autopilot.
 */
#include <span>

#include "content/campaigns/water/water_taxi.h"
#include "content/hud/widgets.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "game/core/player.h"
#include "game/opponents/ship_gunners.h"
#include "playtest/session.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

class CannonJobsTest : public LevelTrialTest {
 protected:
  /// A press in one frame, a release in the next, once the control shows.
  [[nodiscard]] bool tap(const char* name) {
    // The control may still be on its way in after a change of view, so it gets two seconds before
    // the tap counts as failed.
    if (!run_until([name] { return showing_control(name) != nullptr; }, 2)) return false;
    hands.hold(showing_control(name));
    // The first frame sees the finger down. No hold follows it, so the second frame sees it
    // lifted, which completes the press.
    run_frame();
    run_frame();
    return true;
  }
};

TEST_F(CannonJobsTest, TheSteamersSinkABoatThatSitsStillAndContinuePutsItBackInTheFightWhole) {
  for (const int level : {7, 10}) {
    SCOPED_TRACE(level);
    open(content::water(), level);
    const ObjectRef bar = engine::find("YOUR BOAT")->child("Trough/Filling");
    // Health is read from the bar on the screen, so the test covers what the player sees as well
    // as the state behind it.
    const auto boat_health = [bar] { return bar->get<Image>().fill_amount(); };
    ASSERT_TRUE(run_until([] { return open_dialog() == "GameOverDialog"; }, 120)) << "nobody fired back";
    EXPECT_FALSE(game::state().gamewin);
    EXPECT_LE(boat_health(), 0.001f);

    ASSERT_TRUE(continue_after_loss([] { return showing_control("ThrottleLever"); }));
    run_frame();
    EXPECT_EQ(boat_health(), 1);
    EXPECT_TRUE(showing_control("CannonBtn")) << "the switch to the cannon is back";
    // And the fight goes on: the autopilot wins it from there.
    EXPECT_TRUE(play_until([] { return game::state().gamewin; }, 200));
  }
}

TEST_F(CannonJobsTest, TheHelmComesBackWithTheSteeringThatItWasLeftWith) {
  open(content::water(), 7);
  // Two steps of the switch lead from the mode a level opens with to tilt steering, a mode that a
  // plain reset on returning to the helm would lose.
  ASSERT_TRUE(tap("SteeringSwitch"));
  ASSERT_TRUE(tap("SteeringSwitch"));
  run_frame();
  ASSERT_EQ(game::state().i, game::tilt_steering);
  ASSERT_TRUE(tap("CannonBtn"));
  ASSERT_TRUE(showing_control("FireBtn"));
  ASSERT_TRUE(tap("HelmBtn"));
  run_frame();
  EXPECT_TRUE(showing_control("ThrottleLever"));
  EXPECT_EQ(game::state().i, game::tilt_steering);
}

TEST_F(CannonJobsTest, ASunkBoatLeavesNoControlsOfEitherViewUnderTheGameOverDialog) {
  const char* boat_controls[] = {"ThrottleLever", "SteerLeft", "SteerRight", "SteeringWheel", "CannonBtn"};
  const char* cannon_controls[] = {"FireBtn", "TurnLeft", "TurnRight", "Raise", "Lower", "HelmBtn"};
  for (const int level : {7, 10})
    for (const int steering : {game::arrow_steering, game::wheel_steering, game::tilt_steering})
      for (const bool at_cannon : {false, true}) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", steering " << steering << ", cannon " << at_cannon);
        open(content::water(), level);
        // The switch goes round three modes, so two taps at most reach the one wanted. The limit
        // of three keeps a switch that is stuck from looping for ever; the assertion after it then
        // reports the mode.
        for (int taps = 0; taps < 3 && game::state().i != steering; ++taps) ASSERT_TRUE(tap("SteeringSwitch"));
        ASSERT_EQ(game::state().i, steering);
        if (at_cannon) {
          ASSERT_TRUE(tap("CannonBtn"));
        }
        ASSERT_EQ(showing_control("FireBtn") != nullptr, at_cannon);
        // Fetched anew for each of the twelve combinations, since each opens the level again.
        auto& hull = first_live<game::Player>()->body()->get<game::PlayerHull>();
        ASSERT_TRUE(run_until([] { return open_dialog() == "GameOverDialog"; }, 5,
                              [&hull] {
                                // Hits land until the game is over and then stop, so the rest of
                                // the five seconds is left for the dialog to appear.
                                if (!game::state().gameover) hull.take_hit();
                              }));
        // The two arrays differ in length, five names and six, so spans let one loop go through
        // both.
        for (const auto& names : {std::span<const char*>(boat_controls), std::span<const char*>(cannon_controls)})
          for (const char* name : names) EXPECT_FALSE(showing_control(name)) << name;
        // Continue brings back the view that the boat was lost in.
        ASSERT_TRUE(continue_after_loss([] { return open_dialog().empty(); }));
        run_seconds(0.5f);
        EXPECT_EQ(showing_control("FireBtn") != nullptr, at_cannon);
        EXPECT_EQ(showing_control("ThrottleLever") != nullptr, !at_cannon);
      }
}

TEST_F(CannonJobsTest, AtTheCannonWithNoSteamerInReachTheLineAndThePulsingHelmSendTheBoatBackToTheChase) {
  open(content::water(), 7);
  const std::string chase = "Chase the steamer, then switch to the cannon";
  ASSERT_TRUE(play_until([&] { return goal_hint() == chase; }, 60)) << "the boat never came out to the buoy";
  // As the line under the clock reads it: a pulsing key's hint before the goal's.
  const auto line = [] {
    // The first live prompt that has a hint wins. One that pulses without words is passed over,
    // and the goal's hint is the fallback.
    for (const content::ui::Prompt* prompt : content::ui::Prompt::all())
      if (prompt->is_live() && !prompt->hint.empty()) return prompt->hint;
    return goal_hint();
  };
  const auto helm_pulses = [] {
    // The key can be absent or inactive, so both are ruled out before its prompt is read.
    const ObjectRef helm = find("HelmBtn");
    return helm && helm->active() && helm->get<content::ui::Prompt>().is_live();
  };
  // Sent to the cannon at once, and left there: in every frame the line fits the view, and the helm pulses with its
  // own line once no steamer is in reach.
  ASSERT_TRUE(tap("CannonBtn"));
  ASSERT_TRUE(showing_control("FireBtn"));
  bool sent_back = false;
  // Stepped one frame at a time, up to eight seconds, because the line has to be right in each
  // frame and not just at the end.
  for (int frame = 0; frame < 8 * Clock::frames_per_second && !sent_back; ++frame) {
    run_frame();
    EXPECT_NE(line(), chase) << "at the cannon";
    sent_back = helm_pulses();
    if (sent_back) {
      EXPECT_EQ(line(), "Back to the helm and chase the steamer");
    }
  }
  EXPECT_TRUE(sent_back);
  ASSERT_TRUE(tap("HelmBtn"));
  // The boat may or may not have a steamer in reach when the helm returns, so either of the helm's
  // lines will do.
  EXPECT_TRUE(run_until([&] { return line() == chase || line() == "Switch to the cannon"; }, 1));
}

}  // namespace
}  // namespace playtest
