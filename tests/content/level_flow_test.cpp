/*
 * Plays levels from start to end and checks how they are won, lost, paused, continued and
 * restarted. A test opens a level with begin, lets play_until drive until a condition on the
 * shared game state holds, then presses dialog buttons and reads the state, the clock text or the
 * controls back. Some tests write the timer, the fuel or a flag straight into that state to bring
 * a loss to a chosen moment. A dialog's button is pressed once wait_for_dialog has seen the
 * dialog, and && chains such steps so that the first failure stops the rest.
 */
#include "engine/audio/audio_listener.h"
#include "engine/ui/text_mesh.h"
#include "game/core/game_controller.h"
#include "game/core/level_steps.h"
#include "game/core/progress_store.h"
#include "game/missions/loss_triggers.h"
#include "game/missions/vehicle_changes.h"
#include "game/scenery/route_guide.h"
#include "support/play_test.h"

namespace playtest {
namespace {

using game::state;
using LevelFlow = PlayTest;

std::string clock_text() { return find("TimerText")->get<TextMesh>().text; }

TEST_F(LevelFlow, WinningUnlocksTheNextLevelButWinningLevelTenUnlocksNothing) {
  for (const int level : {1, 10}) {
    begin("bus", level);
    // Sets the next level's lock by hand after the level has begun, so that a lock already open
    // cannot make the check below pass for level 1.
    game::PrefStoreX1::SetBool(game::AppConstants::CHECK_LEVEL_LOCKED(level + 1), true);
    ASSERT_TRUE(play_until([] { return game::level_controller().win; }));
    ASSERT_TRUE(wait_for_dialog(level == 10 ? "GameCompleteDialog" : "LevelCompleteDialog"));
    EXPECT_EQ(game::is_level_locked(level + 1), level == 10);
    if (level == 10) continue;
    ASSERT_TRUE(tap("NextBtn"));
    EXPECT_EQ(state().i_CurrentLevel, 2);
    EXPECT_FALSE(state().gamewin || audio_listener().pause);
  }
}

TEST_F(LevelFlow, AfterTimeOverContinueGivesBackTheControlsInEverySteeringModeAndOnFoot) {
  const std::tuple<int, game::SteeringMode, const char*> cases[] = {{1, game::arrow_steering, "SteerLeft"},
                                                                    {1, game::wheel_steering, "SteeringWheel"},
                                                                    {14, game::tilt_steering, "Throttle"},
                                                                    {4, game::arrow_steering, "Stick"}};
  for (const auto& [level, steering, control] : cases) {
    SCOPED_TRACE(control);
    begin("bus", level);
    (void)play_until([] { return false; }, 1, steering);
    // The limit has to outlast the whole countdown: bus level 1 starts with 300 on its timer,
    // which leaves 100 to spare.
    ASSERT_TRUE(wait_for_dialog("TimeOverDialog", 400));
    EXPECT_EQ(clock_text(), "00:00");
    EXPECT_FALSE(can_press(control) || can_press("PauseBtn"));

    ASSERT_TRUE(tap("ContinueBtn"));
    session.run_seconds(0.5f);
    EXPECT_TRUE(can_press(control) && can_press("PauseBtn"));
    // Half a second after Continue the timer must lie between 29.5 and 31.5, so about 30 seconds
    // were given and not the full time again.
    EXPECT_NEAR(state().timer, 30.5f, 1);
    // A limit of 29 stays under the time left, so stage 2 has to be reached on the seconds that
    // Continue gave.
    EXPECT_TRUE(play_until([] { return state().count == 2; }, 29, steering));
  }
}

TEST_F(LevelFlow, AnEmptyTankLosesTheLevelAndContinueFillsIt) {
  begin("bus", 16);
  state().fuelamount = 0.02f;
  ASSERT_TRUE(play_until([] { return state().fuelend; }, 20));
  ASSERT_TRUE(wait_for_dialog("GameOverDialog"));
  ASSERT_TRUE(tap("ContinueBtn"));
  session.run_seconds(0.5f);
  EXPECT_GT(state().fuelamount, 0.99f);
  EXPECT_TRUE(play_until([] { return state().gamewin; }));
}

TEST_F(LevelFlow, ThePauseDialogGivesTenSecondsAndWithTheWheelAFullTankForATipWatched) {
  session.machine.network = Reachability::local_network;
  for (const game::SteeringMode steering : {game::wheel_steering, game::arrow_steering}) {
    SCOPED_TRACE(steering);
    begin("bus", 16);
    (void)play_until([] { return false; }, 3, steering);
    ASSERT_TRUE(tap("PauseBtn") && wait_for_dialog("PauseDialog"));
    EXPECT_EQ(can_press("RefuelBtn"), steering == game::wheel_steering);
    const float timer = state().timer;
    ASSERT_TRUE(tap("AddTimeBtn"));
    ASSERT_TRUE(run_until([&] { return state().timer > timer; }, 10));
    // Exactly ten more also shows that the clock stands still while the dialog is open.
    EXPECT_FLOAT_EQ(state().timer, timer + 10);
    if (steering != game::wheel_steering) continue;
    ASSERT_TRUE(tap("RefuelBtn"));
    ASSERT_TRUE(run_until([] { return state().fuelamount == 1; }, 10));
    session.run_seconds(0.2f);
    EXPECT_FALSE(can_press("RefuelBtn")) << "a full tank is not offered";
    EXPECT_TRUE(tap("ResumeBtn"));
  }
}

TEST_F(LevelFlow, PausingInEveryStageStopsTheGameAndLosesNothing) {
  const std::pair<const char*, int> levels[] = {{"bus", 1},   {"bus", 4},   {"bus", 5},
                                                {"water", 1}, {"water", 7}, {"market", 5}};
  for (const auto& [campaign, level] : levels) {
    SCOPED_TRACE(testing::Message() << campaign << " " << level);
    begin(campaign, level);
    // Each turn plays on until the level is won or a goal other than the remembered one is live;
    // the empty goal makes the first one count as new. A timeout also ends the loop, and the
    // dialog check after it is left to catch that.
    for (Ref<game::Goal> goal; play_until([&] {
                                 return state().gamewin ||
                                        (first_live<game::Goal>() && first_live<game::Goal>() != goal);
                               }) &&
                               !state().gamewin;) {
      goal = first_live<game::Goal>();
      (void)play_until([] { return false; }, 1);
      // The goal is already remembered, so skipping a stage without a usable pause button still
      // moves on to the next one.
      if (!can_press("PauseBtn")) continue;
      ASSERT_TRUE(tap("PauseBtn") && wait_for_dialog("PauseDialog"));
      const auto before = std::tuple(state().timer, state().fuelamount, body().position());
      session.run_seconds(2);
      EXPECT_TRUE(before == std::tuple(state().timer, state().fuelamount, body().position()));
      ASSERT_TRUE(tap("ResumeBtn"));
    }
    EXPECT_TRUE(wait_for_dialog("LevelCompleteDialog"));
  }
}

TEST_F(LevelFlow, WhatHappensWhileThePauseDialogSlidesInIsSettledAfterResume) {
  const std::pair<void (*)(), const char*> cases[] = {{[] { state().timer = 1.05f; }, "TimeOverDialog"},
                                                      {[] { state().timer = 0.05f; }, "TimeOverDialog"},
                                                      {[] { state().fuelamount = 0; }, "GameOverDialog"}};
  for (const auto& [mishap, dialog] : cases) {
    begin("bus", 1);
    ASSERT_TRUE(tap("PauseBtn"));
    // Has to fall between the press and the wait, while the dialog is still on its way in.
    mishap();
    ASSERT_TRUE(wait_for_dialog("PauseDialog") && tap("ResumeBtn") && wait_for_dialog(dialog));
    // A leading minus sign would mean that the clock had run below zero.
    EXPECT_NE(clock_text()[0], '-');
    ASSERT_TRUE(tap("ContinueBtn"));
    EXPECT_TRUE(play_until([] { return state().count == 2; }, 29));
    state().timer = 100;
    EXPECT_TRUE(play_until([] { return game::level_controller().win; }) && wait_for_dialog("LevelCompleteDialog"));
  }
}

TEST_F(LevelFlow, AHandOverThatAPauseRefusedRunsAfterResume) {
  begin("bus", 2);
  ASSERT_TRUE(play_until([] { return can_press("EnterBtn"); }));
  // Both calls are made with no frame run between them, so the hand-over is asked for when the
  // pause has only just begun.
  game::level_controller().PauseBtnUp();
  body().get<game::CarEnter>().carinbutton();
  ASSERT_TRUE(wait_for_dialog("PauseDialog") && tap("ResumeBtn"));
  EXPECT_TRUE(play_until([] { return state().gamewin; }));
}

TEST_F(LevelFlow, AWinThatTheCountdownOvertakesIsShownAfterContinue) {
  begin("bus", 1);
  ASSERT_TRUE(play_until([] { return state().gamewin; }));
  // Set after the win, with little enough left that the countdown ends before the win is shown.
  state().timer = 1.7f;
  ASSERT_TRUE(wait_for_dialog("TimeOverDialog") && tap("ContinueBtn"));
  EXPECT_TRUE(wait_for_dialog("LevelCompleteDialog"));
}

TEST_F(LevelFlow, ContinueGoesOnFromTheCoursesPointButForgetsTheSpotThatTheWalkerStoodIn) {
  for (const bool course : {true, false}) {
    SCOPED_TRACE(course);
    begin("bus", 1);
    (void)play_until([] { return false; }, 1);
    state().course_resumes = course;
    state().point = 3;
    state().timer = 1.5f;
    ASSERT_TRUE(wait_for_dialog("TimeOverDialog") && tap("ContinueBtn"));
    session.run_seconds(0.5f);
    // Point 3 is kept when the course resumes and goes back to 0 when it does not.
    EXPECT_EQ(state().point, course ? 3 : 0);
  }
}

TEST_F(LevelFlow, ReplayAndFreeDriveStartCleanAndFreeDriveHasNoClock) {
  begin("bus", 1);
  const Vec3 start = body().position();
  ASSERT_TRUE(play_until([] { return state().count == 2; }));
  ASSERT_TRUE(tap("PauseBtn") && wait_for_dialog("PauseDialog") && tap("ReplayBtn"));
  EXPECT_EQ(state().count, 1);
  EXPECT_EQ(state().timer, 300);
  EXPECT_LT(flat_distance(body().position(), start), 0.5f);

  ASSERT_TRUE(tap("StartBtn") && tap("PauseBtn") && wait_for_dialog("PauseDialog") && tap("FreeDriveBtn"));
  // Twenty more than the 300 on the level's timer, so a clock still running would have ended the
  // drive.
  session.run_seconds(320);
  EXPECT_TRUE(can_press("Throttle") && tap("PauseBtn") && wait_for_dialog("PauseDialog"));
}

TEST_F(LevelFlow, HittingTrafficLosesALevelThatIsStillOpen) {
  for (const bool already_won : {false, true}) {
    begin("bus", 1);
    state().gamewin = already_won;
    body().add<game::gameoverTrigger>();
    const ObjectRef car = scene().find_tagged("TrafficCar");
    session.run_frame();
    body().set_position(car->position() + car->forward() * 3.f);
    // For a level already won the wait must run out its 2 seconds with no dialog.
    EXPECT_EQ(wait_for_dialog("GameOverDialog", 2), !already_won);
    EXPECT_EQ(state().gameover, !already_won);
  }
}

}  // namespace
}  // namespace playtest
