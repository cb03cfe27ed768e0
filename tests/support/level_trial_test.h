#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "content/campaigns/campaigns.h"
#include "content/campaigns/stage.h"
#include "content/screens/advert_screens.h"
#include "content/screens/front_end.h"
#include "engine/base/headless_host.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/clock.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/scenery/route_guide.h"
#include "playtest/autopilot/autopilot.h"
#include "support/touch_test.h"

namespace playtest {

/// A level that the test builds itself, played by touch in the game's own scenes, past its title card. Set the
/// game-state record before open().
class LevelTrialTest : public TouchTest {
 protected:
  using Build = std::function<void(content::Stage&)>;

  void open(Build build, int environment, const Screen& screen = {}) {
    game.reset();
    SceneRecipe level = content::gameplay_scene();
    level.build = [build = std::move(build), environment] {
      content::Stage stage(content::world_of(environment));
      build(stage);
      stage.finish();
    };
    game = std::make_unique<Engine>(std::vector{content::menu_scene(), content::selection_scene(), level}, 1);
    content::add_advert_manager();
    input().set_screen(screen);
    hands = {};
    autopilot = Autopilot();
    scenes().load(game::gameplay_scene);
    run_frame();
    ASSERT_TRUE(run_until([] { return showing_control("StartBtn") != nullptr; }, 5));
    hands.hold(showing_control("StartBtn"));
    for (int frame = 0; frame < 3; ++frame) run_frame();
  }

  /// A level of a campaign, chosen as the selection screens choose it, on a fresh game-state record.
  void open(const content::Campaign& campaign, int level, const Screen& screen = {}) {
    game::state() = {};
    campaign.choose(level);
    open([build = campaign.build, level](content::Stage& stage) { build(stage, level); }, campaign.environment, screen);
  }
  /// What the guide says of the goal that it leads to, or nothing.
  static std::string goal_hint() {
    const Ref<game::RouteGuide> guide = first_live<game::RouteGuide>();
    return guide && guide->goal() ? guide->goal()->hint : "";
  }

  [[nodiscard]] bool play_until(const std::function<bool()>& condition, float seconds = 300) {
    return run_until(condition, seconds, [&] { autopilot.act(hands); });
  }
  /// Presses Continue on a loss dialog as a player would, past the tip card that the first end dialog brings, and
  /// reports whether the level went on and `ready` holds.
  [[nodiscard]] bool continue_after_loss(
      const std::function<bool()>& ready = [] { return true; }, float seconds = 10) {
    int frame = 0;
    return run_until([&] { return !game::state().gameover && ready(); }, seconds,
                     [&] {
                       const Control* card = showing_control("CloseAdvertBtn");
                       if (++frame % 2 == 0)
                         hands.hold(card && card->is_reachable() ? card : showing_control("ContinueBtn"));
                     });
  }

  Autopilot autopilot;
};

}  // namespace playtest
