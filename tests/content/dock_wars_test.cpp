/*
 * Plays dock levels 1, 2, 6, 7 and 8 to check the chaser, the rain, the gate and the missiles.
 * Most tests only let time pass with run_until or run_seconds, so the player's car stands still
 * unless a test holds the throttle. b_IsTimeEnable marks the moment when the drive begins, and the
 * steps that depend on the drive wait for it first. Damage to the player's car is read from
 * barfilling, which starts full at 1 and falls to 0.
 */
#include "content/campaigns/docks/dock_wars.h"

#include <cstdlib>

#include "content/worlds/harbour/harbour_plan.h"
#include "controllers/paths/path_follower.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "game/core/player.h"
#include "game/opponents/path_cars.h"
#include "game/opponents/ramming_duels.h"
#include "playtest/album.h"
#include "playtest/session.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

using engine::find;
using engine::formatted;
using engine::scene;

class DockWars : public LevelTrialTest {
 protected:
  static Object& player_car() { return *first_live<game::Player>()->body(); }
  // The condition is never met, so the wait lasts the whole time and its result means nothing. The
  // throttle is pressed again as it goes, since a hold does not last by itself.
  void hold_throttle(float seconds) {
    (void)run_until([] { return false; }, seconds, [&] { hands.hold(showing_control("Throttle")); });
  }
};

TEST_F(DockWars, TheChaserAndTheCarsInTheWayEachKnowThePlayersCarByItsOwnTag) {
  open(content::docks(), 8);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  // The chaser comes up behind the car that stands still, and knocks it.
  ASSERT_TRUE(run_until([] { return game::state().barfilling < 1; }, 30)) << "the chaser knows \"myCar\"";
  EXPECT_FALSE(game::state().gameover);

  // A wrong-way car put across the road just ahead is knocked by the car's bumpers.
  Object& blocker = *scene().find_all_tagged("Enemy").front();
  const Object& car = player_car();
  // With its follower on, the car would drive away from the spot where it is put next.
  blocker.get<controllers::PathFollower>().set_enabled(false);
  // Nine metres ahead and turned the same way as the player's car, so that driving straight on
  // meets it.
  blocker.set_position(car.position() + car.forward() * 9.f);
  blocker.set_rotation(car.rotation());
  const auto& bar = blocker.get<game::carai>().fill->get<Image>();
  hold_throttle(4);
  EXPECT_LT(bar.fill_amount(), 1) << "the car in the way knows \"Player\"";
}

TEST_F(DockWars, TheChaserWrecksACarThatSitsStillAndContinueGoesOnWithTheCarPatchedUp) {
  open(content::docks(), 8);
  ASSERT_TRUE(run_until([] { return game::state().gameover; }, 150)) << "knocked again and again";
  EXPECT_LE(game::state().barfilling, 0);
  EXPECT_TRUE(run_until([] { return open_dialog() == "GameOverDialog"; }, 3));
  ASSERT_TRUE(continue_after_loss());
  // If the health stayed at zero, the first knock after Continue would end the game again.
  EXPECT_GT(game::state().barfilling, 0) << "one more knock does not end it at once";
  ASSERT_TRUE(run_until([] { return game::state().gameover; }, 150)) << "but it can be lost again";
}

TEST_F(DockWars, TheRainIsHeardWhileItFallsAndStopsWithIt) {
  open(content::docks(), 6);  // in the rain
  const ObjectRef rain = find("Rain");
  ASSERT_TRUE(rain && rain->active());
  // The sound follows the rain's active state, and each change gets one frame to take effect
  // before it is checked.
  run_frame();
  EXPECT_TRUE(rain->get<AudioSource>().is_playing());
  rain->set_active(false);
  run_frame();
  EXPECT_FALSE(rain->get<AudioSource>().is_playing());
  rain->set_active(true);
  run_frame();
  EXPECT_TRUE(rain->get<AudioSource>().is_playing());
}

TEST_F(DockWars, TheDuelsGateRisesOnlyOnceTheDriveBeginsAndHoldsTheCarsTillItIsUp) {
  open(content::docks(), 7);
  const Object& gate = *find("Gate");
  EXPECT_NEAR(gate.local_position().y, game::moveup::lowered, 1e-3f);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  // Half a second short of the full rise, so the gate is on its way and the cars must still be
  // held. The further second ends half a second past the rise, when the gate is up and the cars
  // are free.
  run_seconds(game::moveup::move_seconds - 0.5f);
  EXPECT_TRUE(player_car().get<Rigidbody>().is_kinematic());
  EXPECT_GT(gate.local_position().y, game::moveup::lowered);
  run_seconds(1);
  EXPECT_NEAR(gate.local_position().y, game::moveup::raised, 1e-3f);
  EXPECT_FALSE(player_car().get<Rigidbody>().is_kinematic());
  for (const char* tag : {"enemy1", "enemy2", "enemy3"})
    EXPECT_FALSE(scene().find_all_tagged(tag).front()->get<Rigidbody>().is_kinematic()) << tag;
}

/// Only on request, since it needs OpenGL ES: ODDJOBS_PICTURES=folder.
TEST_F(DockWars, AMissileThatComesDownOnThePensFloorLeavesItsDebrisThere) {
  open(content::docks(), 2);
  run_seconds(1);
  const Vec3 above = content::harbour::pen_middle.position + Vec3{4, 3, 0};
  // Turned a quarter about the x axis and sent straight down. From 3 up at 15 a second it needs
  // about 0.2 seconds, well within the two allowed.
  Object& missile = scene().instantiate("Missile", above, from_euler({90, 0, 0}));
  missile.get<Rigidbody>().set_velocity({0, -15, 0});
  ASSERT_TRUE(run_until([] { return find("MissileDebris(Clone)") != nullptr; }, 2));
  const Vec3 debris = find("MissileDebris(Clone)")->position();
  EXPECT_NEAR(debris.y, 0, 0.3f) << "on the floor";
  // Height is left out here, so only a sideways drift of the debris counts.
  EXPECT_LT(glm::distance(Vec2{debris.x, debris.z}, Vec2{above.x, above.z}), 1) << "under where it came down";
}

TEST_F(DockWars, PicturesOfTheGateCutScenesAreSavedOnRequest) {
  const char* folder = std::getenv("ODDJOBS_PICTURES");
  if (!folder) GTEST_SKIP() << "ODDJOBS_PICTURES names no folder";
  for (const Screen shape : {Screen{1280, 720}, Screen{1024, 768}, Screen{1680, 720}}) {
    open(content::docks(), 1, shape);
    Album album(folder, formatted("docks_gate_{}x{}", shape.width, shape.height));
    ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
    // The shots fall 1.6, 3.2 and 4.8 seconds after the drive begins.
    for (int shot = 0; shot < 3; ++shot) {
      run_seconds(1.6f);
      album.take(formatted("rising_{}", shot));
    }
    // The camera is looked for first, so the gate's height counts only during a cut scene.
    const auto lowering = [] { return find("CutSceneCamera") && find("Gate")->local_position().y < 15.6f; };
    // The first cut scene has to be over before the next is awaited, or its own camera could be
    // taken for that of the sinking gate.
    ASSERT_TRUE(play_until([] { return !find("CutSceneCamera"); }, 20));
    ASSERT_TRUE(play_until(lowering, 200));
    for (int shot = 0; shot < 3; ++shot) {
      run_seconds(1.6f);
      album.take(formatted("sinking_{}", shot));
    }
    album.save_contact_sheet();
  }
}

}  // namespace
}  // namespace playtest
