#include "content/campaigns/water/water_taxi.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "playtest/session.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

using CannonJobsTest = LevelTrialTest;

TEST_F(CannonJobsTest, TheSteamersSinkABoatThatSitsStillAndContinuePutsItBackInTheFightWhole) {
  for (const int level : {7, 10}) {
    SCOPED_TRACE(level);
    open(content::water(), level);
    const ObjectRef bar = engine::find("YOUR BOAT")->child("Trough/Filling");
    const auto boat_health = [bar] { return bar->get<Image>().fill_amount(); };
    ASSERT_TRUE(run_until([] { return open_dialog() == "GameOverDialog"; }, 120)) << "nobody fired back";
    EXPECT_FALSE(game::state().gamewin);
    EXPECT_LE(boat_health(), 0.001f);

    // As a player would, past the tip card that the first end dialog brings.
    int frame = 0;
    ASSERT_TRUE(run_until([] { return !game::state().gameover && showing_control("ThrottleLever"); }, 10,
                          [&] {
                            const Control* card = showing_control("CloseAdvertBtn");
                            if (++frame % 2 == 0)
                              hands.hold(card && card->is_reachable() ? card : showing_control("ContinueBtn"));
                          }));
    run_frame();
    EXPECT_EQ(boat_health(), 1);
    EXPECT_TRUE(showing_control("CannonBtn")) << "the switch to the cannon is back";
    // And the fight goes on: the autopilot wins it from there.
    EXPECT_TRUE(play_until([] { return game::state().gamewin; }, 200));
  }
}

TEST_F(CannonJobsTest, TheHelmComesBackWithTheSteeringThatItWasLeftWith) {
  open(content::water(), 7);
  // A press in one frame, a release in the next.
  const auto tap = [this](const char* name) {
    if (!run_until([name] { return showing_control(name) != nullptr; }, 2)) return false;
    hands.hold(showing_control(name));
    run_frame();
    run_frame();
    return true;
  };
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

}  // namespace
}  // namespace playtest
