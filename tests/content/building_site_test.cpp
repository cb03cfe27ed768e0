/*
 * Plays four building site levels through to the win and checks the turns between driving and
 * machine work. Each test opens a level, reads the goal's hint, and lets play_until drive until a
 * key pulses or the level is won. The work is then followed in two ways: on the screen, by which
 * controls show, and in the game, by the flag and count of the pickitem that does the lifting.
 */
#include "content/campaigns/site/building_site.h"

#include <gtest/gtest.h>

#include "content/campaigns/campaigns.h"
#include "content/campaigns/stage.h"
#include "content/hud/machine_controls.h"
#include "content/screens/advert_screens.h"
#include "content/screens/front_end.h"
#include "engine/base/headless_host.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/game_manager.h"
#include "game/core/player.h"
#include "game/missions/deliveries.h"
#include "game/scenery/route_guide.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/hands.h"
#include "playtest/session.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

using game::state;

/// The building site's levels, played on the Farm by touch.
class BuildingSiteTest : public LevelTrialTest {
 protected:
  void open(int level) { LevelTrialTest::open(content::building_site(), level); }
  static bool is_won() { return open_dialog() == "LevelCompleteDialog"; }
  // A live prompt counts only if its object is also a held key. The tests take the first such
  // pulse as the sign that the drive has ended and the machine's own work has begun.
  static bool any_key_pulses() {
    for (const content::ui::Prompt* prompt : content::ui::Prompt::all()) {
      if (prompt->is_live() && prompt->object().try_get<content::ui::HeldKey>()) return true;
    }
    return false;
  }
};

TEST_F(BuildingSiteTest, TheDiggerIsLedToItsBayFirstAndItsKeysWaitForItThere) {
  open(1);
  EXPECT_EQ(goal_hint(), "Drive to the Building Site") << "not to the heaps, which the roads do not reach";
  ASSERT_TRUE(play_until([] { return any_key_pulses(); }, 120));
  EXPECT_FALSE(showing_control("Brake")) << "the driving is over";
  EXPECT_NE(goal_hint(), "Drive to the Building Site");
  ASSERT_TRUE(play_until(is_won));
  EXPECT_EQ(state().dig, 3);
}

TEST_F(BuildingSiteTest, TheExcavatorFeedsTheCrusherAfterTheDriveToTheQuarry) {
  open(5);
  EXPECT_EQ(goal_hint(), "Drive to the Quarry");
  ASSERT_TRUE(play_until(is_won, 170));
}

TEST_F(BuildingSiteTest, TheLoaderTakesAHeapOnlyWithItsBucketCurledAndTipsAllSixIntoTheSkip) {
  open(6);
  EXPECT_EQ(goal_hint(), "Drive to the Building Site");
  ASSERT_TRUE(play_until([] { return any_key_pulses(); }, 120));
  // Kept as a reference, so the same flag and count can be read again as the play goes on: false
  // now, true once the heap is taken, and a count of 6 at the end.
  const game::pickitem& bucket = find("Mouth")->get<game::pickitem>();
  EXPECT_FALSE(bucket.check) << "it came in with its arms down over the heap ahead, but the bucket not curled";
  // Nothing but the scoop key is held here, which shows that the curl alone makes the difference.
  // The hold is renewed while waiting, because a finger not held again is lifted.
  ASSERT_TRUE(run_until([&] { return bucket.check; }, 3, [&] { hands.hold(showing_control("Scoop")); }))
      << "curled, the bucket takes the heap ahead";
  ASSERT_TRUE(play_until(is_won, 260));
  EXPECT_EQ(bucket.i, 6);
}

TEST_F(BuildingSiteTest, TheCraneIsHeldAtEachStopUntilItsJibHasSwungRoundAndIsStowed) {
  open(7);
  EXPECT_EQ(goal_hint(), "Drive the crane to the Crane Yard");
  ASSERT_TRUE(play_until([] { return any_key_pulses(); }, 90));
  EXPECT_FALSE(showing_control("Brake")) << "the crane is held while it lifts";
  const game::pickitem& hook = find("Hook")->get<game::pickitem>();
  EXPECT_FALSE(hook.check);
  // The brake's return marks the end of the lift, so the hook must be loaded by then.
  ASSERT_TRUE(play_until([] { return showing_control("Brake") != nullptr; }, 10));
  EXPECT_TRUE(hook.check) << "the beams hang on the hook as it drives on";
  // The new hint may come a little after the controls, so it gets up to a second.
  EXPECT_TRUE(play_until([] { return goal_hint() == "Drive the crane to the Building Site"; }, 1));
  ASSERT_TRUE(play_until(is_won, 160));
  EXPECT_EQ(hook.i, 2);
}

}  // namespace
}  // namespace playtest
