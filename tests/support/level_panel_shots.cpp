/*
 * Photographs each campaign's level chooser by running a small game around it and pressing its
 * buttons. For every campaign, store state and screen size it starts a new engine, sets the level
 * locks, loads the selection scene and saves what an offscreen display draws of the interface. The
 * locks and the screen size are set before the scene is loaded, so the chooser is built with them
 * in place.
 */
#include "support/level_panel_shots.h"

#include <filesystem>

#include "content/hud/widgets.h"
#include "content/screens/level_panels.h"
#include "engine/base/headless_host.h"
#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "game/core/game_manager.h"
#include "game/core/progress_store.h"
#include "playtest/hands.h"
#include "playtest/offscreen_display.h"

namespace playtest {
namespace {

using namespace engine;

void build_panel_scene(const content::Campaign& campaign) {
  using namespace content::ui;
  Object& sky = spawn("Sky").add<Canvas>(-1).object();
  // Wider and a little taller than the interface's plane, so one backdrop fills all three screen
  // shapes.
  constexpr Vec2 any_screen{100, Screen::plane_height + 1};
  add_sprite(sky, "Backdrop", Vec2{0}, any_screen,
             {.fill = rgb(0x9fd3f0), .fill_below = blend(content::palette::grass, rgb(0x9fd3f0), 0.35f)});
  Object& holder = add_canvas("Selection", dialog_layer).add_child("LevelPanelHolder");
  content::add_level_panel(holder, campaign).set_active(true);
}

}  // namespace

// The selection recipe keeps a reference to the campaign, so the campaign must outlive every
// engine that is given these recipes.
std::vector<SceneRecipe> level_panel_scenes(const content::Campaign& campaign) {
  const auto nothing = [] {};
  return {
      {.name = "Menu", .build = nothing},
      {.name = "Selection", .build = [&campaign] { build_panel_scene(campaign); }},
      {.name = "Gameplay", .preparations = [] { return std::vector<SceneRecipe::Step>(8, [] {}); }, .build = nothing}};
}

void shoot_level_panels(const std::vector<const content::Campaign*>& campaigns, const std::string& folder,
                        int open_levels) {
  std::filesystem::create_directories(folder);
  const std::pair<int, int> sizes[] = {{1280, 720}, {1024, 768}, {1680, 720}};
  for (const content::Campaign* campaign : campaigns) {
    for (const bool fresh : {true, false}) {
      for (const auto& [width, height] : sizes) {
        HeadlessHost machine;
        game::state() = {};
        Engine game(level_panel_scenes(*campaign), 1);
        // Level 1 is never locked here. With `open_levels` at 4, the open store locks level 5 and
        // up, and the fresh one locks everything from level 2.
        for (int level = 2; level <= game::AppConstants::locked_levels; ++level) {
          game::PrefStoreX1::SetBool(game::AppConstants::CHECK_LEVEL_LOCKED(level), fresh || level > open_levels);
        }
        input().set_screen({.width = width, .height = height});
        scenes().load(1);
        Hands hands;
        const auto run = [&](float seconds) {
          for (int frame = 0; frame < int(seconds * 30); ++frame) {
            hands.report();
            game.run_frame();
          }
        };
        // Reports false and presses nothing when the control isn't showing, which lets the steps
        // below skip a picture that can't be taken.
        const auto tap = [&](std::string_view name) {
          if (!showing_control(name)) return false;
          hands.hold(showing_control(name));
          run(0.1f);
          run(0.1f);
          return true;
        };
        OffscreenDisplay display({.shadows = false, .multisampled = true});
        const auto shoot = [&](std::string_view moment) {
          display.draw(paint_interface());
          display.save(formatted("{}/{}_{}_{}_{}x{}.png", folder, campaign->key, fresh ? "fresh" : "open", moment,
                                 width, height));
        };
        run(2.5f);
        shoot("opened");
        // A fresh store gives only the opening picture. An open one adds up to two more, so a
        // campaign yields at most 3 × (1 + 3) = 12 files.
        if (fresh) continue;
        if (tap("NextArrow")) {
          run(2.3f);
          if (tap("NextArrow")) run(2.5f);
          shoot("stepped");
        }
        if (tap("PlayBtn")) shoot("loading");
      }
    }
  }
}

}  // namespace playtest
