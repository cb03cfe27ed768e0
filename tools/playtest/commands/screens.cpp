/*
 * Walks by touch through the notices, the menu, the level panels, the showroom and a few whole
 * levels, with a picture at each stop. It is one long script on one `MenuWalk`: a step starts from
 * the screen that the step before left, so steps can't be moved or dropped alone. The waits give
 * screens time to come up before the next tap or picture. The result of `finish()` decides whether
 * the command passes, and the components command uses the same walk to make front-end classes run.
 */
#include <optional>

#include "engine/base/text.h"
#include "engine/scene/dispatcher.h"
#include "engine/time/clock.h"
#include "game/core/player.h"
#include "game/scenery/crossing_watch.h"
#include "playtest/commands/runs.h"
#include "playtest/menu_walk.h"

namespace playtest {
Json walk_screens(const Options& options) {
  MenuWalk walk(options);
  walk.wait(2.5f);
  walk.shoot("menu_privacy_notice");
  walk.tap("AdvertButtonsBtn");
  walk.shoot("advert_buttons");
  walk.tap("AdvertButtonsCloseBtn");
  walk.tap("PrivacyAccept");
  walk.shoot("menu_consent");
  walk.tap("ConsentAcceptBtn");
  walk.wait(2.5f);
  walk.shoot("menu");
  walk.tap("BtnName");
  walk.shoot("name_entry");
  walk.tap("NameBack");
  walk.wait(3);
  walk.tap("StripRight");
  walk.wait(0.5f);
  walk.shoot("menu_second_bus");
  walk.back_key();
  walk.wait(3);
  walk.shoot("quit_panel");
  walk.tap("QuitNo");
  walk.wait(3);
  walk.shoot("menu_after_quit_panel");

  // Each level panel of the Town, and the screens of free rides.
  for (const auto& [mode, campaign] :
       {std::pair{"CarMode", "bus"}, {"TukTukMode", "fares"}, {"CycleMode", "icecream"}}) {
    // Each round starts from the main menu, so the round before must have gone back there with
    // BackBtn.
    walk.tap("PlayButton");
    walk.wait(1);
    walk.tap(mode);
    walk.tap("ModeNext");
    walk.tap("Environment1");
    walk.tap("EnvironmentGo");
    walk.wait(2.5f);
    walk.shoot(formatted("levels_{}", campaign));
    walk.tap("NextArrow");
    walk.wait_for("BackBtn");
    walk.wait(0.5f);
    walk.shoot(formatted("levels_{}_next", campaign));
    walk.wait_for("BackBtn");
    walk.tap("BackBtn");
    walk.wait(1);
  }
  // `screen` is a plain char pointer here, so the test for the showroom below goes through
  // `string_view` to compare the text and not the addresses.
  for (const auto& [key, screen] : {std::pair{"FreeRideBtn", "vehicles"}, {"ShowroomBtn", "showroom"}}) {
    walk.tap("PlayButton");
    walk.wait(1);
    walk.tap(key);
    walk.wait(1);
    walk.shoot(screen);
    walk.tap("NextBtn");
    walk.wait(1.5f);
    walk.shoot(formatted("{}_next", screen));
    // On to a vehicle that opens with an advert, and in the showroom to one that is sold for coins.
    for (int step = 0; step < (screen == std::string_view("showroom") ? 5 : 1); ++step) {
      // With the tap before the `_next` picture, this comes to two steps along the vehicles and
      // six along the showroom.
      walk.tap("NextBtn");
      walk.wait(1.5f);
    }
    walk.shoot(formatted("{}_locked", screen));
    walk.tap("BackBtn");
    walk.wait(1);
  }

  walk.tap("PlayButton");
  walk.wait(1);
  walk.shoot("modes");
  walk.tap("CarMode");
  walk.shoot("mode_chosen");
  walk.tap("ModeNext");
  walk.shoot("places");
  walk.tap("Environment2");
  walk.shoot("place_for_sale");
  walk.tap("BuyEnvironment");
  walk.shoot("not_enough_coins");
  walk.wait(1);
  walk.tap("Environment1");
  walk.tap("EnvironmentGo");
  walk.wait(0.5f);
  // Card15 is tapped for its picture; Card1 is tapped after it, before PlayBtn.
  walk.tap("Card15");
  walk.shoot("bonus_route_chosen");
  walk.tap("Card1");
  walk.tap("PlayBtn");
  walk.wait(0.5f);
  walk.shoot("loading");
  walk.wait(0.6f);
  walk.close_tip_card();
  walk.wait(2);
  walk.shoot("level_start");
  walk.tap("StartBtn");
  walk.wait(2);
  walk.tap("PauseBtn");
  walk.wait(1);
  walk.close_tip_card();
  walk.wait(1.5f);
  walk.shoot("pause");
  walk.tap("ResumeBtn");
  // The flag is true for the dialogs of a won level and false for those of a lost one. If the
  // dialog doesn't come, its picture is left out and the walk still goes on to MenuBtn.
  if (walk.wait_for_dialog("TimeOverDialog", false)) {
    walk.close_tip_card();
    walk.shoot("time_over");
  }
  walk.tap("MenuBtn");
  walk.wait(2);
  walk.open_level("bus", 1);
  walk.tap("StartBtn");
  if (walk.wait_for_dialog("LevelCompleteDialog", true)) {
    walk.close_tip_card();
    walk.shoot("level_complete");
  }
  walk.tap("MenuBtn");
  walk.wait(2);
  // The ice-cream cart stops in the road, and the traffic does the rest.
  walk.open_level("icecream", 3);
  walk.tap("StartBtn");
  // The distance is signed and below zero inside the street, so at -1 the cart drives on, and at
  // -2.5 it has gone far enough to stand in the way of traffic. The player is looked up afresh on
  // each call.
  walk.drive_until([] {
    const Ref<game::Player> player = first_live<game::Player>();
    const Object& cart = *player->body();
    return cart.get<game::CrossingWatch>().distance_to_street(cart.position()) < -2.4f;
  });
  if (walk.wait_for_dialog("GameOverDialog", false, 60)) {
    walk.close_tip_card();
    walk.shoot("game_over");
  }
  walk.tap("MenuBtn");
  walk.wait(2);
  walk.open_level("bus", 10);
  walk.tap("StartBtn");
  if (walk.wait_for_dialog("GameCompleteDialog", true)) {
    walk.close_tip_card();
    walk.shoot("game_complete");
  }
  return walk.finish();
}

// `missing` must be empty as well: a walk that got to its end may still have failed to find
// something on the way.
bool screens(const Options& options) {
  const Json result = walk_screens(options);
  print_line(result);
  return result["missing"].empty() && result["aborted_handlers"] == 0;
}

}  // namespace playtest
