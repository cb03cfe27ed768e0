/*
 * Plays level 9 of the building site through its cut-scene and on to the win. The autopilot drives
 * the crane to the first stop, where the TrussLift set becomes active and the real crane is taken
 * out of play. Once state().count reaches 2 the crane must be back on the ground, under physics
 * and with its controls, or the second leg could not be driven. A second test photographs the same
 * stretch.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/campaigns/campaigns.h"
#include "content/campaigns/site/building_site.h"
#include "content/campaigns/stage.h"
#include "content/worlds/farm/farm_plan.h"
#include "engine/base/text.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/scenery/route_guide.h"
#include "playtest/album.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/session.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

using game::state;

/// Level 9 of the building site: the crane's two stops, with the work at the first shown as a cut-scene.
class SiteCutSceneTest : public LevelTrialTest {
 protected:
  // Hides the base class's open() and reads the screen member, so a test that wants another shape
  // must set screen first.
  void open() { LevelTrialTest::open(content::building_site(), level, screen); }
  static bool cut_scene_plays() {
    // The set can be in the scene without playing, so being found is not enough: it must also be
    // active.
    const ObjectRef set = find("TrussLift");
    return set && set->active();
  }

  static constexpr int level = 9;
  Screen screen;
};

TEST_F(SiteCutSceneTest, TheCraneWatchesItsWorkFromAfarAndIsSetDownAtTheFirstStopToDriveOn) {
  open();
  EXPECT_EQ(goal_hint(), "Drive to Meadow Farm");
  EXPECT_TRUE(find("Waiting")) << "the trusses wait on their truck";
  ASSERT_TRUE(play_until(cut_scene_plays, 150));
  // The same object is followed through the cut-scene, to show that this crane comes back and not
  // a new one.
  Object& crane = *find("MobileCrane");
  // Kinematic, so gravity does not pull it down while it is parked above 40.
  EXPECT_TRUE(crane.get<Rigidbody>().is_kinematic());
  EXPECT_GT(crane.position().y, 40) << "out of the cut-scene's sight";
  EXPECT_FALSE(showing_control("Brake"));
  EXPECT_EQ(goal_hint(), "") << "nothing to do while the work is shown";

  ASSERT_TRUE(run_until([] { return state().count == 2; }, 6));
  EXPECT_FALSE(cut_scene_plays());
  EXPECT_FALSE(find("Waiting"));
  // Physics must have the crane again, or it could not drive on.
  EXPECT_FALSE(crane.get<Rigidbody>().is_kinematic());
  const Vec3 stop = content::farm::meadow_farm.position;
  EXPECT_NEAR(crane.position().y, content::farm::ground_height({stop.x, stop.z}), 0.3f)
      << "the anchor makes the fixed height the ground";
  EXPECT_LT(flat_distance(crane.position(), stop), 6) << "set down in the bay where it stopped";
  run_seconds(1);
  EXPECT_TRUE(find("Delivered")) << "the trusses stay where the crane put them";
  EXPECT_TRUE(showing_control("Brake"));
  EXPECT_EQ(goal_hint(), "Drive on to Brook Farm");
  EXPECT_FALSE(state().gamewin);

  ASSERT_TRUE(play_until([] { return state().gamewin; }, 150));
  EXPECT_TRUE(run_until(is_level_won, 5));
}

/// Only on request, since it needs OpenGL ES: ODDJOBS_PICTURES=folder.
TEST_F(SiteCutSceneTest, PicturesOfTheCutSceneAreSavedOnRequest) {
  const char* folder = std::getenv("ODDJOBS_PICTURES");
  if (!folder) GTEST_SKIP() << "ODDJOBS_PICTURES names no folder";
  for (const Screen shape : {Screen{1280, 720}, Screen{1024, 768}, Screen{1680, 720}}) {
    screen = shape;
    open();
    Album album(folder, formatted("site_cut_scene_{}x{}", shape.width, shape.height));
    ASSERT_TRUE(play_until(cut_scene_plays, 150));
    // Six shots 0.9 seconds apart fall at 0, 0.9 and so on up to 4.5 seconds. The waits add up to
    // 5.4, and the 0.6 after the loop makes 6, the time in which the test above expects the
    // cut-scene to be over.
    for (int shot = 0; shot < 6; ++shot) {
      album.take(formatted("lift_{}", shot));
      run_seconds(0.9f);
    }
    run_seconds(0.6f);
    album.take("driving_on");
    album.save_contact_sheet();
  }
}

}  // namespace
}  // namespace playtest
