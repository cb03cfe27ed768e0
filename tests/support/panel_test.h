#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/progress_store.h"
#include "support/level_panel_shots.h"
#include "support/touch_test.h"

namespace playtest {

/// One campaign's level chooser in a selection scene of its own, pressed by touch, on a store that is thrown away.
class PanelTest : public TouchTest {
 protected:
  /// Levels 1..`open_levels` are open and the rest locked, as after winning level `open_levels` - 1. The panel has
  /// had `settle` seconds to come in.
  void open(const content::Campaign& campaign, int open_levels = 1, int current_level = 1, float settle = 1) {
    game.reset();
    game::state() = {};
    game = std::make_unique<Engine>(level_panel_scenes(campaign), 1);
    for (int level = 2; level <= game::AppConstants::locked_levels; ++level) {
      game::PrefStoreX1::SetBool(game::AppConstants::CHECK_LEVEL_LOCKED(level), level > open_levels);
    }
    game::state().i_CurrentLevel = current_level;
    scenes().load(game::selection_scene);
    run_seconds(settle);
  }

  /// Taps a control that is within reach, and gives the game a moment to answer.
  [[nodiscard]] bool tap(std::string_view name, float settle = 0.5f) {
    if (!TouchTest::tap(name)) return false;
    run_seconds(settle);
    return true;
  }
  [[nodiscard]] bool tap_times(std::string_view name, int times) {
    for (int press = 0; press < times; ++press) {
      if (!tap(name)) return false;
    }
    return true;
  }
  /// Runs until the gameplay or menu scene has been built.
  int scene_after(float seconds = 3) {
    for (int frame = 0; frame < int(seconds * Clock::frames_per_second); ++frame) {
      if (scenes().current_index() != game::selection_scene) break;
      run_frame();
    }
    return scenes().current_index();
  }
  /// Presses Play and says which level the gameplay scene was loaded with; 0 when it was not loaded.
  int level_played() {
    if (!tap("PlayBtn", 0) || scene_after() != game::gameplay_scene) return 0;
    return game::state().i_CurrentLevel;
  }
};

}  // namespace playtest
