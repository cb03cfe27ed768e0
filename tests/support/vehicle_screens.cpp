/*
 * Launches a small game around the vehicle screens, and photographs those screens in use. A launch
 * clears the records that outlive an engine, loads the selection scene and runs one frame, so the
 * caller receives a game that has already begun. The pictures come from fresh launches, in which
 * Hands presses the on-screen buttons and an Album saves what is drawn. Touches follow one order
 * throughout: hold, report, then run the frame.
 */
#include "support/vehicle_screens.h"

#include "content/campaigns/campaigns.h"
#include "content/hud/widgets.h"
#include "content/screens/advert_screens.h"
#include "content/screens/vehicle_screens.h"
#include "content/worlds/skies.h"
#include "controllers/car/driver_controls.h"
#include "controllers/character/walker.h"
#include "engine/base/headless_host.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/store/preferences.h"
#include "game/core/game_controller.h"
#include "game/menus/vehicle_selection.h"
#include "playtest/album.h"
#include "playtest/hands.h"

namespace playtest {
namespace {

using namespace engine;

// Both screens are built on one canvas and only the chosen one is set active here. The choice is
// captured by value because the recipe is built after this function has returned.
engine::SceneRecipe selection_scene(VehicleScreen open) {
  return {.name = "Selection", .build = [open] {
            content::add_daylight(spawn("Daylight"));
            spawn("View", {0, 2, 0}, {-8, 0, 0}).add<Camera>();
            Object& canvas = content::ui::add_canvas("Interface", content::ui::hud_layer);
            Object& selection = content::add_vehicle_selection(canvas);
            Object& showroom = content::add_showroom(canvas);
            (open == VehicleScreen::selection ? selection : showroom).set_active(true);
          }};
}

}  // namespace

std::unique_ptr<Engine> launch_vehicle_screen(uint64_t seed, VehicleScreen open) {
  // These records are not part of the engine, so without the resets a launch would begin with what
  // the one before it left behind.
  game::state() = {};
  controllers::driver_controls() = {};
  controllers::walker_controls() = {};
  const SceneRecipe menu{.name = "Menu", .build = [] { spawn("Menu"); }};
  auto game = std::make_unique<Engine>(std::vector{menu, selection_scene(open), content::gameplay_scene()}, seed);
  content::add_advert_manager();
  // The local variable does not hide the namespace, since a name before :: is looked up only among
  // namespaces and types.
  scenes().load(game::selection_scene);
  game->run_frame();
  return game;
}

void save_vehicle_screen_pictures(const std::string& folder) {
  const std::pair<VehicleScreen, const char*> screens[] = {{VehicleScreen::selection, "selection"},
                                                           {VehicleScreen::showroom, "showroom"}};
  // In order 16:9, 4:3 and 21:9, a wide, a squarer and a very wide screen.
  const Screen shapes[] = {
      {.width = 1280, .height = 720}, {.width = 1024, .height = 768}, {.width = 1680, .height = 720}};
  HeadlessHost machine;
  for (const auto& [screen, name] : screens) {
    for (const Screen& shape : shapes) {
      auto game = launch_vehicle_screen(1, screen);
      input().set_screen(shape);
      Hands hands;
      Album album(folder, formatted("{}_{}x{}", name, shape.width, shape.height));
      for (int frame = 0; frame < 45; ++frame) game->run_frame();
      album.take("first");
      // The first vehicle is already in the picture "first", so step 0 saves "vehicle_2". A screen
      // whose next button has gone ends the round early.
      for (int step = 0; step < (screen == VehicleScreen::selection ? 4 : 8); ++step) {
        const Control* next = showing_control("NextBtn");
        if (!next) break;
        hands.hold(next);
        hands.report();
        game->run_frame();
        // These reports come without a hold, so the finger is up again before the next press.
        for (int frame = 0; frame < 40; ++frame) {
          hands.report();
          game->run_frame();
        }
        album.take(formatted("vehicle_{}", step + 2));
      }
      album.save_contact_sheet();
    }
  }
  // And the dearest car and both bikes, driven away.
  const auto drive_away = [&](VehicleScreen screen, int steps, std::string_view throttle, const std::string& name) {
    auto game = launch_vehicle_screen(1, screen);
    input().set_screen(shapes[0]);
    preferences().set_int("carno7", 1);
    preferences().set_int(game::select::CAR2_UNLOCKED, 1);
    Hands hands;
    // Holds for `frames` frames and runs one more without a hold, so that the next press counts as
    // a new one: 2 gives three frames, two of them held. The control is looked up each time, as
    // the screen may change meanwhile.
    const auto press = [&](std::string_view control, int frames) {
      for (int frame = 0; frame < frames + 1; ++frame) {
        if (frame < frames) hands.hold(showing_control(control));
        hands.report();
        game->run_frame();
      }
    };
    for (int step = 0; step < steps; ++step) press("NextBtn", 2);
    press("SelectBtn", 2);
    press("CloseAdvertBtn", 2);  // A tip card may come first.
    press(throttle, 90);
    Album album(folder, "free_drive_" + name);
    album.take("driving");
  };
  drive_away(VehicleScreen::showroom, 8, "Throttle", "showroom_car");
  drive_away(VehicleScreen::selection, 0, "Forward", "motorbike");
  drive_away(VehicleScreen::selection, 1, "Forward", "bicycle");
}

}  // namespace playtest
