/*
 * Takes a player from the first frame to the wheel in a world just bought, once for each of the
 * two worlds in the list at the end. The taps accept the two consent prompts, cross the selection
 * scene, buy the world and choose a vehicle. Each tap needs the screen that the one before it
 * opened, so the steps are asserted and the first that fails ends the run.
 */
#include <string>

#include "controllers/car/car_controller.h"
#include "engine/scene/dispatcher.h"
#include "engine/store/preferences.h"
#include "game/core/game_controller.h"
#include "game/core/player.h"
#include "game/menus/mode_selection.h"
#include "game/menus/vehicle_selection.h"
#include "support/play_test.h"

namespace playtest {
namespace {

/// A world that is for sale, what it costs, and an object that only it has.
struct WorldForSale {
  int environment;
  int price;
  std::string_view landmark;
};

class BoughtWorld : public PlayTest, public testing::WithParamInterface<WorldForSale> {};

TEST_P(BoughtWorld, IsDrivenAboutFreelyOnceBoughtInTheSelection) {
  const WorldForSale& world = GetParam();
  const std::string place = "Environment" + std::to_string(world.environment);
  session.run_frame();
  ASSERT_TRUE(tap("PrivacyAccept"));
  ASSERT_TRUE(tap("ConsentAcceptBtn"));
  // The balance is exactly the price, so the purchase has to go through with nothing to spare.
  set_coins(world.price);
  session.run_seconds(0.6f);
  ASSERT_TRUE(tap("PlayButton"));
  ASSERT_TRUE(run_until([] { return scenes().current_index() == game::selection_scene; }, 2));
  ASSERT_TRUE(tap("CarMode") && tap("ModeNext"));
  ASSERT_TRUE(run_until([&] { return can_press(place); }, 1));
  ASSERT_TRUE(tap(place) && tap("BuyEnvironment"));
  ASSERT_TRUE(game::modeselection::is_bought(world.environment));
  ASSERT_TRUE(tap("EnvironmentBack"));
  ASSERT_TRUE(tap("FreeRideBtn"));
  // Unlocked through the preferences, since the coins were set to the price of the world alone.
  preferences().set_int(game::select::CAR3_UNLOCKED, 1);
  while (game::state().carsno < 2) ASSERT_TRUE(tap("NextBtn"));  // The hatchback.
  ASSERT_TRUE(tap("SelectBtn"));
  ASSERT_TRUE(run_until([] { return scenes().current_index() == game::gameplay_scene; }, 3,
                        [&] {
                          if (can_press("CloseAdvertBtn")) (void)tap("CloseAdvertBtn");
                        }));
  session.run_seconds(0.5f);
  // Both worlds load under the same scene index, so only the landmark tells which of them was
  // opened.
  ASSERT_TRUE(find(std::string(world.landmark))) << "the world bought, not the Town";

  const Vec3 start = body().position();
  hold({"Throttle"}, 4);
  EXPECT_GT(body().get<controllers::CarController>().speed(), 15);
  EXPECT_GT(flat_distance(body().position(), start), 20);
  EXPECT_EQ(dispatcher().aborted_handlers(), 0);
}

INSTANTIATE_TEST_SUITE_P(FarmAndHarbour, BoughtWorld,
                         testing::Values(WorldForSale{2, 1000, "Water wheel"}, WorldForSale{3, 3000, "Spreader"}));

}  // namespace
}  // namespace playtest
