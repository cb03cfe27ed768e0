/*
 * Two fixtures test the adverts: one plays levels with the banner and tip cards over them, the
 * other builds the consent, button and advert panels on a bare canvas in empty scenes. Both set
 * the simulated machine's network, since being online or not changes which adverts appear. The
 * play tests begin a level, let it run so that the banner or a card can appear, then find objects
 * by name and check what is showing, what it covers and what can be pressed.
 */
#include "game/ads/adverts.h"

#include <cstdlib>

#include "content/hud/widgets.h"
#include "content/screens/advert_screens.h"
#include "content/screens/tip_cards.h"
#include "controllers/camera/follow_camera.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/store/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "game/ads/advert_buttons.h"
#include "game/core/game_controller.h"
#include "playtest/album.h"
#include "support/engine_test.h"
#include "support/play_test.h"
#include "support/sprite_area.h"

namespace playtest {
namespace {

using game::state;

class AdvertsInPlay : public PlayTest {
 protected:
  // Online by default; a test that wants the second network's cards sets the network to none
  // itself.
  AdvertsInPlay() { session.machine.network = Reachability::local_network; }

  static bool card_is_open() {
    // find() can come back empty, so the reference is tested before active() is asked of it.
    const ObjectRef card = find("AdvertCard");
    return card && card->active();
  }
};

TEST_F(AdvertsInPlay, ATipCardTakesEveryTouchAndBehindADialogLeavesTheGameStopped) {
  // Offline, so that the cards are the second network's, which stop the clock.
  session.machine.network = Reachability::none;
  // With this off, a card stays up until the test taps CloseAdvertBtn itself.
  closes_tip_cards = false;
  begin("bus", 1);
  (void)play_until([] { return false; }, 2);
  ASSERT_TRUE(tap("PauseBtn"));
  ASSERT_TRUE(run_until(card_is_open, 1));
  // A second passes with the card up, long enough for something behind it to set the clock going
  // again.
  session.run_seconds(1);
  EXPECT_EQ(game_clock().time_scale(), 0);
  // Neither button may be pressed while the card is up, whichever of the two is showing behind it.
  EXPECT_FALSE(can_press("ResumeBtn") || can_press("PauseBtn"));

  // Closing the card uncovers the pause dialog, which must still be open a second later. The clock
  // is back at scale 1 once Resume is tapped.
  ASSERT_TRUE(tap("CloseAdvertBtn"));
  EXPECT_FALSE(card_is_open());
  ASSERT_TRUE(wait_for_dialog("PauseDialog"));
  session.run_seconds(1);
  EXPECT_EQ(open_dialog(), "PauseDialog");
  ASSERT_TRUE(tap("ResumeBtn"));
  EXPECT_EQ(game_clock().time_scale(), 1);

  // The end dialog asks for one as it arrives; closing it leaves the dialog's stop in force.
  ASSERT_TRUE(play_until([] { return game::level_controller().win; }));
  // The win flag is set before the card shows, so the card is given up to ten seconds to arrive.
  ASSERT_TRUE(run_until(card_is_open, 10));
  ASSERT_TRUE(tap("CloseAdvertBtn"));
  session.run_seconds(2);
  EXPECT_EQ(open_dialog(), "LevelCompleteDialog");
}

TEST_F(AdvertsInPlay, ATipCardAskedForAsALevelLoadsHoldsTheLevelStillUntilItIsClosed) {
  session.machine.network = Reachability::none;
  closes_tip_cards = false;
  begin("bus", 1);
  // Asked for directly and not through a dialog, so the card is already open when the next level
  // is loaded.
  game::adverts::show_interstitial();
  ASSERT_TRUE(run_until(card_is_open, 2));
  session.open_level(shipped_levels("docks", 2).front());
  // Read once the new level is open. The later comparison can be exact, because a clock at scale 0
  // adds nothing, not even a rounding error.
  const double started = game_clock().now();
  session.run_seconds(2);
  ASSERT_TRUE(card_is_open());
  EXPECT_EQ(game_clock().now(), started) << "the arena does not fight on behind the card";
  ASSERT_TRUE(tap("CloseAdvertBtn"));
  EXPECT_EQ(game_clock().time_scale(), 1);
}

TEST_F(AdvertsInPlay, TheBannerCoversNoControlNorTheClockOnAnyScreen) {
  // Pairs of level and steering mode, so that the banner meets different sets of controls. With
  // four screens this makes 16 runs.
  const std::pair<int, game::SteeringMode> plays[] = {
      {1, game::arrow_steering}, {1, game::wheel_steering}, {14, game::tilt_steering}, {4, game::arrow_steering}};
  for (const Screen screen :
       {Screen{1280, 720}, Screen{1024, 768}, Screen{1680, 720}, Screen{844, 390, 44, 44, 0, 21}}) {
    for (const auto& [level, steering] : plays) {
      SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " level " << level << " steering "
                                      << steering);
      begin("bus", level);
      // The shape changes after the level has begun, so the layout has to follow it in play. The
      // three seconds that come next give it time to do so.
      input().set_screen(screen);
      (void)play_until([] { return false; }, 3, steering);
      const ObjectRef banner = find("AdvertBanner");
      ASSERT_TRUE(banner && banner->active());
      const Rect area = area_of(banner->get<Sprite>());
      // Only a phone's short safe area may shrink it.
      EXPECT_GE(area.height, screen.inset_bottom > 0 ? 0 : content::banner_area().height - 0.01f);
      // Both are rectangles, so if two opposite corners of the banner lie inside the safe area,
      // the whole banner does.
      EXPECT_TRUE(input().screen().safe_area().contains(area.min()) &&
                  input().screen().safe_area().contains(area.max()));
      int controls = 0;
      for (const Control* control : Control::showing()) {
        // Passes over objects whose type is Control itself and not a derived kind, and controls
        // out of reach, so that only what a player can press is held against the banner.
        if (&control->type() == &ComponentType::of<Control>() || !control->is_reachable()) continue;
        ++controls;
        EXPECT_FALSE(area.overlaps(control->area())) << control->object().name();
      }
      // Without this the overlap check would also pass if the loop had found no controls at all.
      EXPECT_GE(controls, 2);
      // These are looked up by name because the loop above goes through controls only.
      for (const char* shown : {"TimerBg", "Minimap", "Purse"}) {
        EXPECT_FALSE(area.overlaps(area_of(find(shown)->get<Sprite>()))) << shown;
      }
    }
  }
}

TEST_F(AdvertsInPlay, TheBannerTipsFitTheCampaignBeingPlayed) {
  struct Play {
    const char* campaign;
    int level;
    const char* first_tip;
  };
  // The amphibious car sets out on the road, with the driving tips.
  const Play plays[] = {
      {"bus", 1, "Brake early with a heavy load!"},       {"water", 1, "Lever up: ahead. Down: back."},
      {"water", 3, "Brake early with a heavy load!"},     {"market", 1, "Drag each item into the basket."},
      {"docks", 1, "Ram with your nose, not your side."}, {"docks", 6, "FIRE aims at the nearest soldier."}};
  for (const auto& [campaign, level, first_tip] : plays) {
    SCOPED_TRACE(testing::Message() << campaign << " " << level);
    begin(campaign, level);
    (void)play_until([] { return false; }, 3);
    const ObjectRef banner = find("AdvertBanner");
    ASSERT_TRUE(banner && banner->active());
    // The list that fits the play under way, so it has to be fetched after begin() and not once
    // for the whole test. Its first tip is enough to tell which list it is.
    const std::vector<std::string_view>& tips = content::TipCards::tips();
    EXPECT_EQ(tips.front(), first_tip);
    TextMesh& shown = banner->find_child("Tip")->get<TextMesh>();
    // The banner may be showing any tip of the list by now, so the test asks for membership and
    // not for a certain tip.
    EXPECT_NE(std::find(tips.begin(), tips.end(), shown.text), tips.end());
    // The banner has room for two lines.
    for (const std::string_view tip : tips) {
      // Each tip is written into the live text, so that lines() breaks it with the banner's own
      // settings.
      shown.text = tip;
      EXPECT_LE(shown.lines().size(), 2u) << tip;
    }
  }
}

TEST_F(AdvertsInPlay, TheBannerTakesUpTheTipsOfWhatThePlayerBecomes) {
  // The fight on foot, until the player is handed a car: the camera that shows the player turns to one.
  begin("docks", 6);
  (void)play_until([] { return false; }, 3);
  TextMesh& shown = find("AdvertBanner")->find_child("Tip")->get<TextMesh>();
  // Reads the text at the time of the call, since shown is held by reference, so the same check
  // serves before and after the change.
  const auto among = [&shown](const std::vector<std::string_view>& tips) {
    return std::find(tips.begin(), tips.end(), shown.text) != tips.end();
  };
  // Kept as a reference so that its address can be compared with that of the later list.
  const std::vector<std::string_view>& on_foot = content::TipCards::tips();
  ASSERT_TRUE(among(on_foot));
  // An object with this name and no car parts is enough for the change, provided the follow
  // cameras target it.
  Object& car = spawn("Car");
  for (controllers::FollowCamera* camera : controllers::FollowCamera::all()) camera->target = car;
  // The banner has a fifth of a second to notice the new target and change its text.
  session.run_seconds(0.2f);
  const std::vector<std::string_view>& driving = content::TipCards::tips();
  // Compares addresses: the tips must come from another list, not from the same one again.
  EXPECT_NE(&driving, &on_foot);
  EXPECT_TRUE(among(driving)) << shown.text;
}

/// Pictures of every advert screen at three shapes of screen, for a person to look at. Set ODDJOBS_ADVERT_PICTURES
/// to a folder to take them.
TEST_F(AdvertsInPlay, Pictures) {
  const char* folder = std::getenv("ODDJOBS_ADVERT_PICTURES");
  if (!folder) GTEST_SKIP() << "ODDJOBS_ADVERT_PICTURES names no folder";
  closes_tip_cards = false;
  for (const Screen screen : {Screen{1280, 720}, Screen{1024, 768}, Screen{1680, 720}}) {
    Album album(folder, formatted("adverts_{}x{}", screen.width, screen.height));
    session.machine.files.clear();  // so that the consent question is asked again
    begin("bus", 1);
    input().set_screen(screen);
    (void)play_until([] { return false; }, 3);
    album.take("banner");

    // The panels get a canvas of their own on the dialog layer, while the level goes on running
    // underneath.
    Object& canvas = content::ui::add_canvas("Menu", content::ui::dialog_layer);
    Object& buttons = content::add_advert_buttons_panel(canvas);
    content::add_consent_panel(canvas);
    session.run_seconds(0.5f);
    album.take("consent");
    ASSERT_TRUE(tap("ConsentPrivacyBtn"));
    album.take("privacy");
    ASSERT_TRUE(tap("PrivacyOkayBtn") && tap("ConsentAcceptBtn"));
    // Shown by hand, and only once the consent question has been answered and is out of the
    // picture.
    buttons.set_active(true);
    session.run_seconds(0.5f);
    album.take("advert_buttons");
    // Both adverts are asked for before the panel closes, so that they are there for the next two
    // pictures, first with the HUD and then without it.
    ASSERT_TRUE(tap("ShowCustomBannerBtn") && tap("ShowNativeBtn") && tap("AdvertButtonsCloseBtn"));
    session.run_seconds(0.5f);
    album.take("big_banner_and_panel_give_way");
    // As they would look where no control is in their way.
    const ObjectRef hud = find("Hud");
    hud->set_active(false);
    session.run_seconds(0.5f);
    album.take("big_banner_and_panel");
    hud->set_active(true);
    // Taken down again before the pause, to keep both out of the tip card's picture.
    game::MobAdsNetwork::live()->HideCustomBanner();
    game::MobAdsNetwork::live()->HideNativeAd();
    ASSERT_TRUE(tap("PauseBtn") && run_until(card_is_open, 1));
    session.run_seconds(0.5f);
    album.take("tip_card");
    ASSERT_TRUE(tap("CloseAdvertBtn"));
    album.save_contact_sheet();
  }
}

// Runs on the engine without a level. Its two scenes build nothing, so what find() turns up was
// put there by the test or by the adverts.
class AdvertScreens : public engine::EngineTest {
 protected:
  AdvertScreens() : EngineTest({{.name = "Menu", .build = [] {}}, {.name = "Selection", .build = [] {}}}) {
    machine.network = Reachability::local_network;
    scenes().load("Menu");
    run_frames(1);
  }

  // Raises the button's event directly, with no touch involved, so it works even on a button that
  // is covered. A missing button ends click() with a failure, but not the test that called it.
  static void click(std::string_view name) {
    const ObjectRef button = find(name);
    ASSERT_TRUE(button) << name;
    button->get<Button>().on_click.raise();
  }
  // Makes a new canvas on every call, so a test that wants two panels on one canvas must keep the
  // result.
  static Object& canvas() { return spawn("Menu canvas").add<Canvas>().object(); }
  void answer_with(std::string_view button, int kept);
};

TEST_F(AdvertScreens, TheManagerIsMadeOnceAndOutlivesEveryScene) {
  game::MobAdsNetwork& manager = content::add_advert_manager();
  // The address is compared, so a second manager in the same state would not pass.
  EXPECT_EQ(&content::add_advert_manager(), &manager);
  run_frames(2);
  EXPECT_TRUE(manager.initialized);
  // The manager is added under Menu, so loading Selection shows whether it and its objects live on
  // when that scene goes.
  scenes().load("Selection");
  run_frames(2);
  EXPECT_EQ(game::MobAdsNetwork::live().get(), &manager);
  EXPECT_EQ(&content::add_advert_manager(), &manager);
  EXPECT_TRUE(find("Adverts") && find("NativeAdvert"));
}

/// Answers the question with that button, as a player who first read the privacy text.
void AdvertScreens::answer_with(std::string_view button, int kept) {
  Object& panel = content::add_consent_panel(canvas());
  // The manager is added offline. The network returns just before the answer is clicked, and
  // initialized is checked only after that.
  machine.network = Reachability::none;
  game::MobAdsNetwork& manager = content::add_advert_manager();
  run_frames(1);
  ASSERT_TRUE(find("ConsentPanel"));
  click("ConsentPrivacyBtn");
  EXPECT_TRUE(find("PrivacyPanel"));
  click("PrivacyOkayBtn");
  EXPECT_FALSE(find("PrivacyPanel"));

  machine.network = Reachability::local_network;
  click(button);
  run_frames(2);
  // The default of -1 tells an answer that was never stored from a declined one, which is stored
  // as 0.
  EXPECT_EQ(preferences().get_int("ConsentSet", -1), kept);
  EXPECT_FALSE(find("ConsentPanel"));
  EXPECT_TRUE(manager.initialized);

  // Whatever the answer, the question stays away from then on.
  panel.destroy();
  // A new panel on a new canvas has to go by the stored answer, since it knows nothing of the
  // click on the first one.
  content::add_consent_panel(canvas());
  run_frames(1);
  EXPECT_FALSE(find("ConsentPanel"));
}

TEST_F(AdvertScreens, AnAcceptedAnswerIsKeptAndStartsTheAdverts) { answer_with("ConsentAcceptBtn", 1); }
TEST_F(AdvertScreens, ADeclinedAnswerIsKeptAndStartsTheAdvertsAlike) { answer_with("ConsentDeclineBtn", 0); }

TEST_F(AdvertScreens, EveryAdvertButtonWorksAndDoesNothingWithoutAManager) {
  Object& panel = content::add_advert_buttons_panel(canvas());
  panel.set_active(true);
  run_frames(1);
  const char* buttons[] = {"ShowBannerBtn",       "HideBannerBtn",        "ShowCustomBannerBtn",
                           "HideCustomBannerBtn", "ShowNativeBtn",        "HideNativeBtn",
                           "ShowRewardedBtn",     "ShowAppOpenBtn",       "ShowRewardedInterstitialBtn",
                           "ShowOpenAppDemoBtn",  "ShowInterstitialBtn",  "ShowSecondBannerBtn",
                           "HideSecondBannerBtn", "ShowSecondRewardedBtn"};
  std::vector<Rect> areas;
  for (const char* name : buttons) {
    const Control& control = find(name)->get<Control>();
    // The shorter side decides, so a button that is wide but too flat fails as well.
    EXPECT_GE(std::min(control.area().width, control.area().height), content::ui::smallest_button) << name;
    // Comparing each button with those before it covers every pair once: 14 buttons make 91
    // comparisons.
    for (const Rect& other : areas) EXPECT_FALSE(control.area().overlaps(other)) << name;
    areas.push_back(control.area());
    // No manager has been added yet, so this click shows only that the button copes without one.
    click(name);
  }

  content::add_advert_manager();
  run_frames(3);
  click("ShowBannerBtn");
  click("ShowCustomBannerBtn");
  run_frames(2);
  EXPECT_TRUE(find("AdvertBanner") && find("AdvertPanel"));
  // The keys in turn, the second network's placements straight to it, and what each leaves showing.
  struct Press {
    const char* key;
    const char* advert;
    bool shown;
  };
  // The order matters, since each press starts from what the earlier ones left. Each card is
  // closed before the next is asked for, and HideBannerBtn removes the banner shown above, so that
  // ShowSecondBannerBtn really has to bring one back.
  const Press presses[] = {
      {"ShowNativeBtn", "NativePanel", true},        {"ShowInterstitialBtn", "AdvertCard", true},
      {"CloseAdvertBtn", "AdvertCard", false},       {"HideBannerBtn", "AdvertBanner", false},
      {"ShowSecondBannerBtn", "AdvertBanner", true}, {"HideSecondBannerBtn", "AdvertBanner", false},
      {"ShowSecondRewardedBtn", "AdvertCard", true}, {"CloseAdvertBtn", "AdvertCard", false}};
  for (const auto& [key, advert, shown] : presses) {
    click(key);
    run_frames(2);
    // An advert counts as gone once find() no longer returns it; the reference becomes a bool to
    // be compared with shown.
    EXPECT_EQ(bool(find(advert)), shown) << key << ", " << advert;
  }
  click("AdvertButtonsCloseBtn");
  EXPECT_FALSE(panel.active_self());
}

}  // namespace
}  // namespace playtest
