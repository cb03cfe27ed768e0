/*
 * Plays the dock levels with soldiers and checks how a fight is lost, continued, paused and won,
 * when the gun is handed over, and what the night level adds. open_level() resets the shared game
 * state, builds the chosen level and keeps hold of the health bar, through which the tests read
 * the player's health. run_until() lets time pass with the player idle, while play_until() has the
 * level played.
 */
#include <gtest/gtest.h>

#include "content/campaigns/docks/docks_levels.h"
#include "controllers/camera/follow_camera.h"
#include "controllers/character/shooter.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "playtest/album.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

using game::state;

class SoldierJobs : public LevelTrialTest {
 protected:
  void open_level(int level) {
    // The state outlives a level, so it is cleared first; the level number is set after that, or
    // the reset would wipe it.
    state() = {};
    state().i_CurrentLevel = level;
    for (const content::FamilyLevel& each : content::dock_wars::soldier_levels()) {
      if (each.card.level == level) open([&each, level](content::Stage& stage) { each.build(stage, level); }, 3);
    }
    // Taken right after opening, while the HUD is still showing.
    bar_ = find("Healthfilling");
  }
  /// The HUD's bar, which find() no longer sees once a dialog has hidden the HUD.
  float health() const { return bar_->get<Image>().fill_amount(); }
  // Looked up afresh on each call, so it follows the player of whichever level is open.
  static controllers::Shooter& gun() { return scene().find_tagged("Player")->get<controllers::Shooter>(); }

  ObjectRef bar_;
};

TEST_F(SoldierJobs, StandingAboutLosesTheYardToTheSoldiersAndContinueGivesTheFightBack) {
  open_level(3);
  // Uses run_until(), not play_until(): the player must stand idle for the soldiers to win.
  ASSERT_TRUE(run_until([this] { return health() < 1; }, 60))
      << "a soldier on its round shoots at a player on the quay";
  ASSERT_TRUE(run_until([] { return state().gameover; }, 200));
  EXPECT_FALSE(showing_control("TriggerBtn")) << "the gun's keys go with the loss";
  ASSERT_TRUE(continue_after_loss([] { return showing_control("TriggerBtn"); }));
  run_frame();
  EXPECT_EQ(health(), 1) << "whole again";
  EXPECT_TRUE(play_until([] { return state().gamewin; }, 200)) << "and the level can still be won";
}

TEST_F(SoldierJobs, APauseInTheThickOfAFightHoldsTheSoldiersFire) {
  open_level(10);
  ASSERT_TRUE(play_until([this] { return health() < 1; }, 60));
  // Waits up to 2 seconds for the button, since a dialog may take a moment to bring it up, and
  // returns false if it never shows.
  const auto tap = [this](const char* name) {
    if (!run_until([name] { return showing_control(name) != nullptr; }, 2)) return false;
    hands.hold(showing_control(name));
    run_frame();
    run_frame();
    return true;
  };
  ASSERT_TRUE(tap("PauseBtn"));
  run_seconds(0.5f);
  // The tuple holds copies of health, enemy count and place, so the game cannot change them during
  // the 5 seconds that follow. Even one hit or one step in that time makes the comparison fail.
  const auto before = std::tuple(health(), state().enemy, gun().object().position());
  run_seconds(5);
  EXPECT_TRUE(before == std::tuple(health(), state().enemy, gun().object().position()));
  ASSERT_TRUE(tap("ResumeBtn"));
  EXPECT_TRUE(play_until([] { return state().gamewin; }, 300));
}

TEST_F(SoldierJobs, TheGunComesWithTheThirdPassAtLevelSix) {
  open_level(6);
  EXPECT_FALSE(showing_control("TriggerBtn"));
  EXPECT_FALSE(gun().enabled()) << "the gun is lowered on the walk";
  ASSERT_TRUE(play_until([] { return state().count == 4; }, 120));
  run_seconds(0.5f);
  EXPECT_TRUE(showing_control("TriggerBtn"));
  EXPECT_TRUE(gun().enabled());
  EXPECT_TRUE(find("Soldier")) << "and the soldiers with it";
}

TEST_F(SoldierJobs, AtNightEachSoldierCarriesALampAndTheCameraLooksOverTheContainersForTheNearest) {
  open_level(10);
  int soldiers = 0;
  for (const ObjectRef& each : scene().find_all_tagged("Enemy")) {
    // Other things may carry the Enemy tag too; only those named Soldier are expected to have a
    // lamp.
    if (each->name() != "Soldier") continue;
    ++soldiers;
    EXPECT_TRUE(each->child("Model/Person/Body/Lamp").get<Light>().night_only);
  }
  // Without this count the loop would also pass in a level with no soldiers at all.
  EXPECT_GE(soldiers, 8);

  const auto& camera = find("FollowCamera")->get<controllers::FollowCamera>();
  EXPECT_FALSE(camera.focus) << "not while the soldiers are far off";
  Object& walker = *scene().find_tagged("Player");
  const ObjectRef soldier = find("Soldier");
  // Puts the player 6 units to the side of one soldier, close enough for the camera to pick that
  // one as its focus.
  walker.set_position(soldier->position() + Vec3{6, -0.36f, 0});
  run_seconds(0.1f);
  EXPECT_EQ(camera.focus, soldier);
}

/// Only on request, since it needs OpenGL ES: ODDJOBS_PICTURES=folder.
TEST_F(SoldierJobs, PicturesOfAFightAreSavedOnRequest) {
  const char* folder = std::getenv("ODDJOBS_PICTURES");
  if (!folder) GTEST_SKIP() << "ODDJOBS_PICTURES names no folder";
  open_level(3);
  Album album(folder, "soldiers");
  ASSERT_TRUE(play_until([] { return showing_control("TriggerBtn") && state().enemy == 1; }, 60));
  album.take("first_down");
  // Face to face with the next soldier, a few metres off, to see the figures.
  ASSERT_TRUE(play_until([] { return static_cast<bool>(gun().target()); }, 20));
  // The gun aims at a part of the soldier; its parent is the whole figure, whose place and facing
  // are needed here.
  Object& soldier = *gun().target()->parent();
  // Five units along the soldier's own forward direction, so the player ends up before its face
  // and not behind its back.
  const Vec3 away = soldier.forward() * 5.f;
  gun().object().set_position(flat(soldier.position() + away));
  run_seconds(1.2f);
  album.take("face_to_face");
  album.save_contact_sheet();
}

}  // namespace
}  // namespace playtest
