/*
 * Taps through the menus of a running session, from a launch with its first questions answered up
 * to the start of a level or a free drive. The open_ helpers build on one another: from the menu
 * to mode selection, from a mode card to its places, from a place to its levels. Results are read
 * from the shared game state, the stored coins and purchases, and the objects that can be found or
 * pressed. Restarting the session and walking in again separates what is stored from what lived
 * only in the running game.
 */
#include "engine/scene/scene_loader.h"
#include "engine/store/preferences.h"
#include "engine/ui/text_field.h"
#include "engine/ui/text_mesh.h"
#include "game/core/game_controller.h"
#include "game/core/progress_store.h"
#include "game/menus/main_menu.h"
#include "game/menus/mode_selection.h"
#include "support/play_test.h"

namespace playtest {
namespace {

using game::state;

/// From a fresh launch, with the privacy notice and the question about adverts answered.
class FrontEnd : public PlayTest {
 protected:
  // A failed ASSERT here also keeps the test body from running, so no test goes on with a question
  // still open.
  void SetUp() override {
    session.run_frame();
    ASSERT_TRUE(tap("PrivacyAccept"));
    ASSERT_TRUE(tap("ConsentAcceptBtn"));
  }

  static int scene() { return scenes().current_index(); }
  static Color prompt_colour() { return find("NamePanel")->get<game::textfield>().text1->get<TextMesh>().color; }
  // The wait matters: a press right after launch is accepted by tap() and still leaves the menu
  // where it is, as PlayWaitsForTheTitle below shows.
  bool open_selection() {
    session.run_seconds(0.6f);
    return tap("PlayButton") && run_until([] { return scene() == game::selection_scene; }, 2);
  }
  // The chain stops at the first step that fails, so no later tap lands on the wrong screen.
  bool open_places(const char* mode_card) {
    return open_selection() && tap(mode_card) && tap("ModeNext") &&
           run_until([] { return can_press("Environment1"); }, 1);
  }
  bool open_bus_levels() { return open_places("CarMode") && tap("Environment1") && tap("EnvironmentGo"); }
};

TEST_F(FrontEnd, WinningTheFirstLevelOpensTheSecondForGoodAndNextLandsOnItsPanel) {
  ASSERT_TRUE(open_bus_levels());
  EXPECT_FALSE(can_press("Card2"));
  ASSERT_TRUE(tap("PlayBtn"));
  ASSERT_TRUE(tap("StartBtn"));
  ASSERT_TRUE(play_until([] { return game::level_controller().win; }));
  ASSERT_TRUE(wait_for_dialog("LevelCompleteDialog"));
  ASSERT_TRUE(tap("NextBtn"));
  // The unlocked card and the scene have to be right in the same frame, since the change of scene
  // takes time.
  ASSERT_TRUE(run_until([] { return scene() == game::selection_scene && can_press("Card2"); }, 3));
  EXPECT_TRUE(find("LevelCarousel"));

  session.restart();
  session.run_frame();
  ASSERT_TRUE(open_bus_levels());
  EXPECT_TRUE(run_until([] { return can_press("Card2"); }, 2));
  // Level 3 stays locked, so one win opens one level and no more.
  EXPECT_TRUE(game::is_level_locked(3));
}

TEST_F(FrontEnd, PlayWaitsForTheTitleButABusGoesAtOnceWithItsLivery) {
  EXPECT_TRUE(tap("PlayButton"));
  session.run_frame();
  EXPECT_EQ(scene(), game::menu_scene);

  ASSERT_TRUE(tap("StripRight"));
  session.run_seconds(0.5f);
  // Unlike Play, this button changes the scene within a single frame, and the bus number travels
  // in the shared state.
  ASSERT_TRUE(tap("DriveBus2"));
  session.run_frame();
  EXPECT_EQ(scene(), game::selection_scene);
  EXPECT_EQ(state().bus_Number, 2);
}

TEST_F(FrontEnd, TheBackKeyAsksOnceAndTheMenuAnswersAgainAfterStay) {
  session.run_seconds(1);
  // Ten presses on successive frames must act as one: the panel still ends up at y 0 and the menu
  // beneath takes no presses.
  for (int frame = 0; frame < 10; ++frame) {
    session.hands.press_back();
    session.run_frame();
  }
  session.run_seconds(3);
  const auto* menu = &find("MainMenu")->get<game::MainMenu>();
  EXPECT_TRUE(menu->check1);
  EXPECT_FALSE(menu->check);
  EXPECT_FALSE(can_press("PrivacyBtn"));
  EXPECT_EQ(find("Quitpanel")->local_position().y, 0);

  ASSERT_TRUE(tap("QuitNo"));
  session.run_seconds(3.5f);
  EXPECT_NEAR(find("Title")->local_position().x, -3.3f, 1e-3f);
  EXPECT_TRUE(can_press("PrivacyBtn"));
  ASSERT_TRUE(tap("PlayButton"));
  session.run_frame();
  EXPECT_EQ(scene(), game::selection_scene);
  EXPECT_FALSE(session.machine.quit_requested);
}

TEST_F(FrontEnd, ThePrivacyAnswerIsKeptAndANameLeadsIntoFreeDrive) {
  session.restart();
  session.run_frame();
  EXPECT_FALSE(can_press("PrivacyAccept"));

  ASSERT_TRUE(tap("BtnName"));
  // Confirming before a name is typed turns the prompt red, and 5.1 seconds later it is black
  // again.
  ASSERT_TRUE(tap("NameOk"));
  EXPECT_EQ(prompt_colour(), colors::red);
  session.run_seconds(5.1f);
  EXPECT_EQ(prompt_colour(), colors::black);

  // The accented letter takes more than one byte in UTF-8, so the name must be stored without
  // loss.
  find("NameField")->get<TextField>().set_text("Zoé");
  ASSERT_TRUE(tap("NameOk"));
  ASSERT_TRUE(run_until([] { return can_press("Throttle"); }, 3));
  EXPECT_EQ(preferences().get_string(game::textfield::name_key), "Zoé");
  EXPECT_EQ(state().i_GameMode, game::free_drive_mode);
}

TEST_F(FrontEnd, APlaceIsBoughtWithExactlyEnoughCoinsAndRefusedWithOneLess) {
  set_coins(999);
  ASSERT_TRUE(open_places("CarMode"));
  ASSERT_TRUE(tap("Environment2"));
  ASSERT_TRUE(tap("BuyEnvironment"));
  EXPECT_TRUE(find("NotEnough"));
  EXPECT_EQ(game::coins::balance(), 999);
  EXPECT_FALSE(game::modeselection::is_bought(2));
  session.run_seconds(1.1f);
  EXPECT_FALSE(find("NotEnough"));

  set_coins(1000);
  // Environment2 is still the chosen card after the refusal, so only the purchase is repeated.
  // 1000 coins less the price of 1000 leaves 0, and buying also selects the place.
  ASSERT_TRUE(tap("BuyEnvironment"));
  EXPECT_EQ(game::coins::balance(), 0);
  EXPECT_TRUE(game::modeselection::is_bought(2));
  EXPECT_EQ(state().environment, 2);
  EXPECT_FALSE(find("Environment2")->find_child("Lock")->active_self());

  // Kept, and shown as bought, after a restart.
  session.restart();
  ASSERT_TRUE(open_places("CarMode"));
  EXPECT_FALSE(find("Environment2")->find_child("Lock")->active_self());

  // The Harbour costs 3000 the same way.
  set_coins(2999);
  ASSERT_TRUE(tap("Environment3"));
  ASSERT_TRUE(tap("BuyEnvironment"));
  EXPECT_FALSE(game::modeselection::is_bought(3));
  session.run_seconds(1.1f);
  set_coins(3000);
  ASSERT_TRUE(tap("BuyEnvironment"));
  EXPECT_TRUE(game::modeselection::is_bought(3));
  EXPECT_EQ(game::coins::balance(), 0);
}

TEST_F(FrontEnd, TheChosenModeAndPlaceLeadToTheirLevelsAndTheBackButtonsLeadHome) {
  ASSERT_TRUE(open_places("TukTukMode"));
  EXPECT_EQ(state().mode, 4);
  ASSERT_TRUE(tap("Environment1"));
  ASSERT_TRUE(tap("EnvironmentGo"));
  EXPECT_TRUE(find("ModeLevels4"));
  EXPECT_FALSE(find("ModeList") || can_press("BackToMenu"));

  // Back from the levels goes straight to the menu, without stopping at the mode list.
  ASSERT_TRUE(tap("BackBtn"));
  session.run_frame();
  EXPECT_EQ(scene(), game::menu_scene);
}

}  // namespace
}  // namespace playtest
