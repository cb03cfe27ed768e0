/*
 * Opens the level choosers of the shipped campaigns and checks which level each one starts, which
 * cards stay locked and where the back button leads. A test calls open with a campaign, then the
 * highest open level and the current one, presses arrows or cards with tap, and often ends with
 * level_played or scene_after to see what was started. The number given to tap is how long the
 * panel runs on after the press: 0 checks the very next moment, while longer times let a slide
 * finish before the next press.
 */
#include "content/campaigns/campaigns.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "game/menus/level_carousel.h"
#include "game/menus/level_map.h"
#include "game/menus/level_pager.h"
#include "playtest/layout_check.h"
#include "support/engine_test.h"
#include "support/panel_test.h"

namespace playtest {
namespace {

using game::state;

// Returns a reference into the list of campaigns, and throws on an unknown key so that a misspelt
// one fails the test at once.
const content::Campaign& shipped(std::string_view key) {
  for (const content::Campaign& campaign : content::campaigns()) {
    if (campaign.key == key) return campaign;
  }
  throw std::runtime_error("no such campaign");
}

using LevelPanels = PanelTest;

TEST_F(LevelPanels, EveryChooserFitsThumbsOnEveryScreenAsItOpensAndAfterAStep) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
    for (const content::Campaign* campaign :
         {&shipped("bus"), &shipped("fares"), &shipped("market"), &shipped("site"), &shipped("water")}) {
      SCOPED_TRACE(formatted("{} at {}x{}", campaign->key, width, height));
      open(*campaign, 6);
      input().set_screen({.width = width, .height = height});
      run_seconds(2.5f);
      EXPECT_EQ(find_layout_fault(), std::nullopt);
      // A chooser without a NextArrow makes tap return false, which only skips the second layout
      // check.
      if (tap("NextArrow", 2.5f)) {
        EXPECT_EQ(find_layout_fault(), std::nullopt);
      }
    }
  }
}

TEST_F(LevelPanels, EveryChooserLeavesForTheMenuByItsBackButton) {
  for (const content::Campaign* campaign :
       {&shipped("bus"), &shipped("fares"), &shipped("market"), &shipped("site"), &shipped("water")}) {
    SCOPED_TRACE(campaign->key);
    open(*campaign, 3);
    ASSERT_TRUE(tap("BackBtn", 0));
    EXPECT_EQ(scene_after(), game::menu_scene);
    EXPECT_EQ(state().backlevel, campaign->key == "bus");  // Only the carousel says so.
  }
}

TEST_F(LevelPanels, OnAFreshInstallEveryChooserStartsLevelOneAndNoOther) {
  for (const content::Campaign* campaign : {&shipped("bus"), &shipped("icecream"), &shipped("fares"),
                                            &shipped("market"), &shipped("site"), &shipped("water")}) {
    SCOPED_TRACE(campaign->key);
    open(*campaign);
    for (const char* locked : {"Card2", "Stop2"}) {
      // A name that the chooser lacks, or a card that takes no press, is passed over; one that
      // does take a press must not start anything.
      if (can_press(locked)) {
        ASSERT_TRUE(tap(locked));
      }
    }
    EXPECT_EQ(scenes().current_index(), game::selection_scene) << "a locked card was pressed";
    const bool arrows = can_press("NextArrow");
    if (arrows) {
      ASSERT_TRUE(tap("NextArrow", 2.2f));
      EXPECT_FALSE(can_press("PlayBtn")) << "on the second card";
      ASSERT_TRUE(tap("BackArrow", 2.2f));
    }
    EXPECT_EQ(level_played(), 1);
    EXPECT_EQ(state().mode, campaign->mode);
    EXPECT_EQ(state().environment, campaign->environment);
    EXPECT_EQ(state().i_GameMode, game::story_mode);
  }
}

TEST_F(LevelPanels, TheCarouselPlaysTheCentredOrPressedCardAndItsBonusRoutes) {
  const content::Campaign& bus = shipped("bus");
  open(bus, 4);
  ASSERT_TRUE(tap("NextArrow", 0));
  EXPECT_FALSE(tap("NextArrow", 0)) << "the row is still moving";
  run_seconds(0.5f);
  // One step has counted and the refused press has not, so two more lead from card 1 to card 4.
  ASSERT_TRUE(tap_times("NextArrow", 2));
  EXPECT_EQ(find("LevelCarousel")->get<game::levelselection>().i, 4);
  EXPECT_EQ(level_played(), 4);
  EXPECT_EQ(state().carsno, bus.mode - 1);

  open(bus, 4);
  ASSERT_TRUE(tap("Card2"));
  EXPECT_TRUE(find("Card2")->child("Face/Chosen").active());
  EXPECT_FALSE(find("Card1")->child("Face/Chosen").active());
  ASSERT_TRUE(tap("Card15"));
  EXPECT_EQ(find("Card15")->local_scale().x, 1.05f);
  EXPECT_FALSE(find("Card2")->child("Face/Chosen").active()) << "two cards stand out, and Play starts one of them";
  EXPECT_EQ(level_played(), 15);
}

TEST_F(LevelPanels, TheCarouselLoadsBehindItsPanelAndFillsTheBar) {
  open(shipped("icecream"), 2);
  ASSERT_TRUE(tap("NextArrow"));
  ASSERT_TRUE(tap("PlayBtn", 0));
  EXPECT_TRUE(find("Loading")->active());
  EXPECT_FALSE(can_press("NextArrow") || can_press("PlayBtn") || can_press("BackBtn"));
  const ClippedSprite& bar = find("Loading")->child("Trough/Filling").get<ClippedSprite>();
  float last = 0;
  bool rose = false;
  while (scenes().current_index() == game::selection_scene && !scenes().is_loading()) run_frame();
  // The loop asks for the scene before it reads the bar, because the bar belongs to the chooser's
  // scene.
  while (scenes().current_index() == game::selection_scene) {
    rose |= bar.clip.width > last;
    last = bar.clip.width;
    run_frame();
  }
  EXPECT_TRUE(rose);
  EXPECT_EQ(state().i_CurrentLevel, 2);
}

TEST_F(LevelPanels, ACampaignShorterThanTheRowEndsInCardsThatLeadNowhere) {
  content::Campaign short_one = shipped("market");
  short_one.key = "short";
  // Three levels are left but twelve are open, so the fourth card is dead for want of a level and
  // not because of a lock.
  short_one.levels.resize(3);
  open(short_one, 12);
  ASSERT_TRUE(tap_times("NextArrow", 3));
  EXPECT_FALSE(can_press("PlayBtn") || can_press("Card4"));
  ASSERT_TRUE(tap("BackArrow"));
  EXPECT_EQ(level_played(), 3);
}

TEST_F(LevelPanels, TheRowOpensOnTheCurrentLevelAndStartsAnOpenCardAtOnce) {
  const content::Campaign& market = shipped("market");
  open(market, 5, 5);
  EXPECT_EQ(find("Card5")->local_position().x, 0);
  EXPECT_TRUE(can_press("BackArrow"));
  ASSERT_TRUE(tap("Card6"));
  EXPECT_EQ(scene_after(1), game::selection_scene) << "it is locked";
  EXPECT_EQ(level_played(), 5);

  // The current level 7 lies beyond the highest open level 5, so two steps back bring an open card
  // to the centre.
  open(market, 5, 7);
  EXPECT_FALSE(can_press("PlayBtn")) << "the centre card is locked";
  ASSERT_TRUE(tap("BackArrow"));
  ASSERT_TRUE(tap("BackArrow"));
  ASSERT_TRUE(tap("Card4", 0));
  EXPECT_EQ(scene_after(), game::gameplay_scene);
  EXPECT_EQ(state().i_CurrentLevel, 4);
}

TEST_F(LevelPanels, ThePagerShowsPlayOnEveryOpenCardAndWraps) {
  const content::Campaign& site = shipped("site");
  open(site, 3);
  ASSERT_TRUE(tap_times("NextArrow", 3));
  EXPECT_FALSE(can_press("PlayBtn"));
  ASSERT_TRUE(tap("BackArrow"));
  EXPECT_TRUE(can_press("PlayBtn")) << "card 3 is open";
  // Three steps on and one back left card 3 in front, so nine more reach 12 and the tenth wraps
  // round to 1.
  ASSERT_TRUE(tap_times("NextArrow", 9));
  EXPECT_EQ(find("LevelPager")->get<game::levelselection2>().level, 12);
  ASSERT_TRUE(tap("NextArrow"));
  EXPECT_EQ(find("LevelPager")->get<game::levelselection2>().level, 1);
  ASSERT_TRUE(tap_times("NextArrow", 2));
  ASSERT_TRUE(tap("Card3"));
  EXPECT_EQ(level_played(), 3);

  // Backwards there is no wrap: from the first card the arrow leads to the menu.
  open(site, 3);
  ASSERT_TRUE(tap("BackArrow", 0));
  EXPECT_EQ(scene_after(), game::menu_scene);
}

TEST_F(LevelPanels, TheSlideSelectorPlaysTheOpenPageAndStopsAtTheLast) {
  const content::Campaign& fares = shipped("fares");
  open(fares, 2);
  ASSERT_TRUE(tap("NextArrow", 2.2f));
  ASSERT_TRUE(tap("NextArrow", 2.2f));
  EXPECT_FALSE(can_press("PlayBtn")) << "page 3 is locked";
  for (int slide = 3; slide < 8; ++slide) ASSERT_TRUE(tap("NextArrow", 2.2f));
  EXPECT_FALSE(can_press("NextArrow"));
  // Pages lie 8 apart: page 2 rests at -8, as the next test shows, so page 8 rests at 7 times -8,
  // or -56.
  EXPECT_EQ(find("Item")->local_position().x, -56);
  // Six steps lead from page 8 back to page 2, the highest open one.
  for (int slide = 8; slide > 2; --slide) ASSERT_TRUE(tap("BackArrow", 2.2f));
  EXPECT_EQ(level_played(), 2);
}

TEST_F(LevelPanels, TheSlideSelectorCentresItsPagesWhenItsArrowIsPressedWhileItComesIn) {
  // Runs only 0.3 seconds after opening, so that the press lands while the pages are still sliding
  // in.
  open(shipped("fares"), 2, 1, 0.3f);
  ASSERT_GT(find("Item")->local_position().x, 0) << "still coming in";
  ASSERT_TRUE(tap("NextArrow", 2.2f));
  EXPECT_EQ(find("Item")->local_position().x, -8);
  EXPECT_EQ(level_played(), 2);
}

TEST_F(LevelPanels, TheMapSailsToTheHighestOpenLevelAndPlaysAnyOpenStop) {
  const content::Campaign& water = shipped("water");
  // The current level 9 is past the highest open level 5, so the boat has to stop at 5.
  open(water, 5, 9);
  run_seconds(2);
  EXPECT_TRUE(is_near(find("Boat")->position(), find("Stop5")->position() + Vec3{0, 0.95f, 0}, 0.01f));
  EXPECT_TRUE(find("Stop5")->get<game::ScaleBtnEffect>().enabled()) << "it pulses";
  EXPECT_TRUE(can_press("Stop2") && can_press("Stop1"));
  EXPECT_FALSE(can_press("Stop6"));
  ASSERT_TRUE(tap("Stop3"));
  EXPECT_EQ(level_played(), 3);

  // With only level 1 open, a current level of 5 must not open anything further.
  open(water, 1, 5);
  run_seconds(2);
  EXPECT_FALSE(can_press("Stop2"));
  EXPECT_EQ(level_played(), 1);
}

}  // namespace
}  // namespace playtest
