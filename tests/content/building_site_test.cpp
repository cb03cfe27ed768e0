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
#include "game/scenery/route_guide.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/hands.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using game::state;

/// The building site's levels, played on the Farm by touch.
class BuildingSiteTest : public testing::Test {
 protected:
  void TearDown() override {
    if (!game_) return;
    EXPECT_EQ(dispatcher().aborted_handlers(), 0) << testing::PrintToString(machine.warnings);
  }

  void open(int level) {
    game_.reset();
    state() = {};
    content::building_site().choose(level);
    SceneRecipe recipe = content::gameplay_scene();
    recipe.build = [level] {
      content::Stage stage(content::world_of(content::farm_environment));
      content::building_site().build(stage, level);
      stage.finish();
    };
    game_ = std::make_unique<Engine>(std::vector{content::menu_scene(), content::selection_scene(), recipe}, 1);
    content::add_advert_manager();
    input().set_screen({});
    scenes().load(game::gameplay_scene);
    run_frame();
    ASSERT_TRUE(run_until([] { return showing_control("StartBtn") != nullptr; }, 5));
    hands.hold(showing_control("StartBtn"));
    for (int frame = 0; frame < 3; ++frame) run_frame();
  }

  void run_frame() {
    hands.report();
    game_->run_frame();
  }
  [[nodiscard]] bool run_until(
      const std::function<bool()>& condition, float seconds, const std::function<void()>& act = [] {}) {
    for (int frame = 0; frame < int(seconds * Clock::frames_per_second) && !condition(); ++frame) {
      act();
      run_frame();
    }
    return condition();
  }
  [[nodiscard]] bool play_until(const std::function<bool()>& condition, float seconds = 300) {
    return run_until(condition, seconds, [&] { autopilot.act(hands); });
  }
  static bool is_won() { return open_dialog() == "LevelCompleteDialog"; }
  static std::string goal_hint() {
    const Ref<game::RouteGuide> guide = first_live<game::RouteGuide>();
    return guide && guide->goal() ? guide->goal()->hint : "";
  }
  static bool any_key_pulses() {
    for (const content::ui::Prompt* prompt : content::ui::Prompt::all()) {
      if (prompt->is_live() && prompt->object().try_get<content::ui::HeldKey>()) return true;
    }
    return false;
  }

  HeadlessHost machine;
  std::unique_ptr<Engine> game_;
  Hands hands;
  Autopilot autopilot;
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

}  // namespace
}  // namespace playtest
