#include <algorithm>

#include "engine/time/clock.h"
#include "game/ads/mob_ads_network.h"
#include "game/ads/scripted_adverts.h"
#include "game/ads/vantor_ads_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Adverts : public EngineTest {
 protected:
  Adverts() {
    // Without this the debug lines that lines_saying counts would not be there to read.
    machine.keeps_debug_lines = true;
    machine.network = Reachability::local_network;
  }
  // The managers hold on to sdk and network, which are members of this class and are destroyed
  // before the base class. The game has to go first, or the managers would outlive what they use.
  ~Adverts() override { game.reset(); }

  /// The manager and the second network, started, with the service ready unless it is offline.
  MobAdsNetwork& start(AdvertSettings settings = {}) {
    Object& object = spawn("Adverts");
    object.add<VantorAdsManager>(network, settings);
    MobAdsNetwork& manager = object.add<MobAdsNetwork>(sdk, settings);
    // The service is asked for in the first frame, so there is nothing to complete before it.
    // Offline nothing was asked, and the completion has no effect.
    run_frames(1);
    sdk.complete_initialisation();
    return manager;
  }

  // Throws when there is none, so that a test fails instead of following a null pointer. Tests
  // that expect no advert ask sdk directly.
  ScriptedAdvert& newest(AdFormat format) const {
    ScriptedAdvert* advert = sdk.newest(format);
    if (!advert) throw std::runtime_error("no such advert");
    return *advert;
  }
  int lines_saying(std::string_view line) const {
    // Compares whole lines, so a changed word in a message makes the count drop to 0.
    return int(std::count(machine.debug_lines.begin(), machine.debug_lines.end(), line));
  }

  ScriptedSdk sdk;
  ScriptedNetwork network;
};

TEST_F(Adverts, TheWaterfallTriesTheFirstThreeUnitsInTurnAndTheSecondNetworkCoversEveryMiss) {
  const AdvertSettings settings{.interstitial_ids = {"a", "b", "c", "d", "e"}};
  MobAdsNetwork& manager = start(settings);
  std::vector<std::string> tried;
  for (int show = 0; show < 5; ++show) {
    // The unit is noted before the failure, because the show that follows asks for the next one.
    tried.push_back(newest(AdFormat::interstitial).unit);
    newest(AdFormat::interstitial).fail_to_load();
    manager.ShowInterstitial();
  }
  // The fourth and fifth unit are never asked for: after "c" it starts again with "a".
  EXPECT_EQ(tried, (std::vector<std::string>{"a", "b", "c", "a", "b"}));
  EXPECT_EQ(network.shows, std::vector<std::string>(5, "Interstitial_Android"));
  EXPECT_EQ(lines_saying("HandleInterstitialFailedToLoad event received with message: No fill"), 5);

  // A load after a failure brings the waterfall back to the first unit, and a loaded advert is shown itself.
  newest(AdFormat::interstitial).finish_loading();
  EXPECT_EQ(manager.interstitialCounter, 0);
  manager.ShowInterstitial();
  EXPECT_EQ(newest(AdFormat::interstitial).shows, 1);
  // Still the five shows from the loop, so the loaded advert did not also bring up the second
  // network.
  EXPECT_EQ(network.shows.size(), 5u);
  // Closing makes the manager ask for the next advert. The counter is at 0 again, so that is unit
  // "a".
  ScriptedAdvert::tell(newest(AdFormat::interstitial).events.closed);
  EXPECT_EQ(newest(AdFormat::interstitial).unit, "a");
  EXPECT_EQ(lines_saying("HandleInterstitialClosed event received"), 1);
}

TEST_F(Adverts, WithTwoUnitsTheThirdTryWrapsToTheFirst) {
  MobAdsNetwork& manager = start({.interstitial_ids = {"a", "b"}});
  // With two units the third try has to go back to the first and must not reach past the end of
  // the list.
  for (const char* unit : {"a", "b", "a"}) {
    EXPECT_EQ(newest(AdFormat::interstitial).unit, unit);
    newest(AdFormat::interstitial).fail_to_load();
    manager.ShowInterstitial();
  }
}

TEST_F(Adverts, WithoutUnitsOrOfflineAnInterstitialGoesStraightToTheSecondNetwork) {
  MobAdsNetwork& manager = start({.interstitial_ids = {}});
  manager.ShowInterstitial();
  EXPECT_EQ(sdk.newest(AdFormat::interstitial), nullptr);
  EXPECT_EQ(network.shows.size(), 1u);

  // Now there is a unit but no connection. Nothing is asked of the first service, and the second
  // is still told to show.
  manager.InterstitialIds = {"a"};
  machine.network = Reachability::none;
  manager.ShowInterstitial();
  EXPECT_EQ(sdk.newest(AdFormat::interstitial), nullptr);
  EXPECT_EQ(network.shows.size(), 2u);
}

TEST_F(Adverts, AnAdvertOfTheSecondNetworkStopsTheGameAndGivesBackTheTimeScaleThatTheGameLastSet) {
  start();
  // The manager has registered itself at the start; each event below is sent through this pointer.
  ASSERT_TRUE(network.listener);
  const std::string placement = "Interstitial_Android";
  struct Case {
    float set_before, set_during, expected_after;
  };
  // Behind a pause dialog; in play; in slow motion; and the game resumed while the advert showed.
  for (const Case& c : {Case{0, -1, 0}, Case{1, -1, 1}, Case{0.2f, -1, 0.2f}, Case{0, 1, 1}}) {
    game_clock().set_time_scale(c.set_before);
    network.listener->OnShowStart(placement);
    EXPECT_EQ(game_clock().time_scale(), 0);
    if (c.set_during >= 0) game_clock().set_time_scale(c.set_during);
    network.listener->OnShowComplete(placement, ShowCompletion::completed);
    EXPECT_EQ(game_clock().time_scale(), c.expected_after) << c.set_before;
  }
  // News of an end without a start, or of a second end, changes nothing.
  game_clock().set_time_scale(0.5f);
  // No advert is showing now, so no remembered time scale may be put back over the 0.5.
  network.listener->OnShowComplete(placement, ShowCompletion::unknown);
  EXPECT_EQ(game_clock().time_scale(), 0.5f);

  // Starting one reloads it; a failed show leaves the clock alone.
  EXPECT_EQ(std::count(network.loads.begin(), network.loads.end(), placement), 4);
  game_clock().set_time_scale(1);
  network.listener->OnShowFailure(placement, "NOT_READY", "none");
  EXPECT_EQ(game_clock().time_scale(), 1);
  EXPECT_EQ(lines_saying("Error showing Ad Unit Interstitial_Android: NOT_READY - none"), 1);
}

TEST_F(Adverts, TheSecondNetworkLogsARewardWatchedToTheEndOnly) {
  start();
  // The same event arrives for a reward that was broken off; only the completion state tells the
  // two apart.
  network.listener->OnShowComplete("Rewarded_Android", ShowCompletion::skipped);
  EXPECT_EQ(lines_saying("Vantor Ads Ad Completed"), 0);
  network.listener->OnShowComplete("Rewarded_Android", ShowCompletion::completed);
  EXPECT_EQ(lines_saying("Vantor Ads Ad Completed"), 1);
}

TEST_F(Adverts, OnAnIphoneOnlyTheInterstitialUsesItsOwnPlacement) {
  for (const bool iphone : {false, true}) {
    Object& object = spawn("Network");
    auto& manager = object.add<VantorAdsManager>(network, AdvertSettings{});
    // Set before the first frame runs, so the manager already has it when it starts.
    manager.iphone_player = iphone;
    run_frames(1);
    EXPECT_EQ(network.initialised_with, "0000000");
    EXPECT_TRUE(network.test_mode);
    // Forgets earlier loads, so that the list holds only what the completed initialisation asks
    // for.
    network.loads.clear();
    manager.OnInitializationComplete();
    EXPECT_EQ(network.loads,
              (std::vector<std::string>{"Banner_Android", iphone ? "Interstitial_iOS" : "Interstitial_Android",
                                        "Rewarded_Android"}));
    object.destroy();
    // The removal happens at the end of a frame. Without this frame the first manager would still
    // be live, and the next one would not start.
    run_frames(1);
  }
}

TEST_F(Adverts, OfflineTheServiceIsAskedAgainEveryFiveSecondsOfRealTimeAndOnceReadyNeverAgain) {
  machine.network = Reachability::none;
  MobAdsNetwork& manager = start();
  game_clock().set_time_scale(0);
  // Repeated calls must not add retries of their own. Otherwise more than one request would turn
  // up at 15 seconds.
  manager.InitializeAds();
  manager.InitializeAds();
  run_seconds(12);
  // Back online between two retries: the next one, at 15 s, finds it.
  machine.network = Reachability::carrier_data;
  // Brings the time to 14.9 seconds, just short of the third retry. The step of 0.2 after it
  // crosses that mark.
  run_seconds(2.9f);
  EXPECT_TRUE(sdk.initialisations.empty());
  run_seconds(0.2f);
  EXPECT_EQ(sdk.initialisations.size(), 1u);
  // Until the answer comes, each call asks again.
  manager.InitializeAds();
  EXPECT_EQ(sdk.initialisations.size(), 2u);
  // Answers both open requests. The second answer must not load everything again.
  sdk.complete_initialisation();
  EXPECT_TRUE(manager.initialized);
  manager.InitializeAds();
  // Longer than one retry interval, so a retry still pending would show up here.
  run_seconds(6);
  EXPECT_TRUE(sdk.initialisations.empty());
  // Two answers loaded each format once.
  EXPECT_EQ(sdk.created, 7);
}

TEST_F(Adverts, AnAnswerThatArrivesAfterTheManagerIsGoneIsIgnored) {
  machine.network = Reachability::local_network;
  Object& object = spawn("Adverts");
  object.add<MobAdsNetwork>(sdk, AdvertSettings{});
  run_frames(1);
  ASSERT_EQ(sdk.initialisations.size(), 1u);
  // The service still holds its callback for the request. The answer has to notice that the
  // manager no longer exists, and must not create an advert.
  object.destroy();
  run_frames(1);
  sdk.complete_initialisation();
  EXPECT_EQ(sdk.created, 0);
}

TEST_F(Adverts, AFailedNativeAdvertIsAskedForAgainAfterFiveSecondsNotAtOnce) {
  MobAdsNetwork& manager = start();
  game_clock().set_time_scale(0);
  for (int attempt = 0; attempt < 3; ++attempt) {
    ScriptedAdvert* failed = &newest(AdFormat::native);
    failed->fail_to_load();
    // A second report for the same advert is logged too, which makes six lines in three attempts,
    // but it must not bring the next request forward.
    failed->fail_to_load();
    // At 4.9 seconds the failed advert is still the newest; at 5.1 another has taken its place.
    // The stopped game clock shows that the wait is in real time.
    run_seconds(4.9f);
    EXPECT_EQ(&newest(AdFormat::native), failed);
    run_seconds(0.2f);
    EXPECT_NE(sdk.newest(AdFormat::native), failed);
  }
  EXPECT_EQ(lines_saying("Native ad failed to load: No fill"), 6);
  EXPECT_FALSE(manager.nativeAdLoaded);
}

TEST_F(Adverts, ABannerWaitsForTheServiceAndThenDoesWhatWasLastAsked) {
  machine.network = Reachability::none;
  MobAdsNetwork& manager = start();
  // There is no banner yet to hide or show. Only the later wish is kept, and it is carried out
  // once the banner has loaded.
  manager.HideBanner();
  manager.ShowBanner();
  EXPECT_EQ(sdk.newest(AdFormat::banner), nullptr);
  machine.network = Reachability::local_network;
  // Asks at once instead of waiting for the next retry.
  manager.InitializeAds();
  sdk.complete_initialisation();
  newest(AdFormat::banner).finish_loading();
  EXPECT_EQ(newest(AdFormat::banner).shows, 1);
  // The big one waits to be asked for.
  newest(AdFormat::medium_rectangle).finish_loading();
  EXPECT_EQ(newest(AdFormat::medium_rectangle).shows, 0);
  manager.HideBanner();
  EXPECT_EQ(newest(AdFormat::banner).hides, 1);
  // One line for each of the two banners, whether it was shown or not.
  EXPECT_EQ(lines_saying("HandleAdLoaded event received"), 2);
}

TEST_F(Adverts, ARewardIsAnsweredOnceWhateverTheAdvertDoes) {
  MobAdsNetwork& manager = start();
  std::vector<bool> answers;
  // Collects every answer, so one too many shows up as well as a wrong one.
  const auto ask = [&] { adverts::show_rewarded([&](bool rewarded) { answers.push_back(rewarded); }); };

  ask();  // not loaded yet
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(lines_saying("Rewarded ad is not ready yet"), 1);

  const auto watch = [&](bool earns) {
    newest(AdFormat::rewarded).finish_loading();
    ask();
    ScriptedAdvert& advert = newest(AdFormat::rewarded);
    EXPECT_EQ(advert.shows, 1);
    if (earns) ScriptedAdvert::tell(advert.events.earned_reward);
    // Closing follows in both cases. After an earned reward it must not add a refusal, and without
    // one it is the only sign that the answer is no.
    ScriptedAdvert::tell(advert.events.closed);
  };
  watch(true);
  watch(false);
  EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));

  // One that loaded but will not show.
  newest(AdFormat::rewarded).finish_loading();
  ask();
  // Works on a copy of the handler, which stays alive while it runs, whatever the handler does to
  // the advert it came from.
  if (const auto failed = newest(AdFormat::rewarded).events.failed_to_show) failed("Expired");
  EXPECT_EQ(answers, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(lines_saying("RewardedAdFailedToShow event received with message: Expired"), 1);

  // A later advert that a button shows grants nothing more.
  manager.ShowRewardedAd();
  ScriptedAdvert::tell(newest(AdFormat::rewarded).events.earned_reward);
  EXPECT_EQ(answers.size(), 4u);
}

TEST_F(Adverts, WithoutAManagerARewardIsRefusedAtOnce) {
  // Starts out empty, which differs from false, so a callback that is never called fails the test.
  std::optional<bool> answer;
  adverts::show_rewarded([&](bool rewarded) { answer = rewarded; });
  EXPECT_EQ(answer, false);
}

TEST_F(Adverts, AnAppOpenAdvertIsShownWhileItIsYoungerThanFourHours) {
  MobAdsNetwork& manager = start();
  auto now = MobAdsNetwork::UtcClock::now();
  // Replaced before the advert loads, so that its age is measured on the test's clock alone. The
  // lambda refers to the local variable, so it must not be called after the test has ended.
  manager.utc_now = [&] { return now; };
  newest(AdFormat::app_open).finish_loading();
  ScriptedAdvert& advert = newest(AdFormat::app_open);

  // 239 minutes is one short of four hours, so the advert may still be shown.
  now += std::chrono::minutes(239);
  manager.ShowAppOpenAd();
  EXPECT_EQ(advert.shows, 1);
  ScriptedAdvert::tell(advert.events.opened);
  // While the advert is open, a second request to show it is ignored.
  manager.ShowAppOpenAd();
  EXPECT_EQ(advert.shows, 1);
  ScriptedAdvert::tell(advert.events.closed);
  EXPECT_FALSE(manager.isShowingAd);

  newest(AdFormat::app_open).finish_loading();
  // Exactly four hours is already too old: the limit itself is not included.
  now += std::chrono::hours(4);
  manager.ShowAppOpenAd();
  EXPECT_EQ(newest(AdFormat::app_open).shows, 0);
  EXPECT_EQ(lines_saying("Displayed app open ad"), 1);
}

TEST_F(Adverts, TheNativePanelIsFilledInTheFrameAfterItsAdvertArrives) {
  MobAdsNetwork& manager = start();
  Object& panel = spawn("Panel");
  manager.adNativePanel = panel;
  manager.adIcon = panel.add_child("Icon").add<Sprite>(Vec2{1}, Look{});
  manager.adChoices = panel.add_child("Choices").add<Sprite>(Vec2{1}, Look{});
  manager.adHeadline = panel.add_child("Headline").add<TextMesh>("", TextStyle{});
  manager.adCallToAction = panel.add_child("Action").add<TextMesh>("", TextStyle{});
  manager.adAdvertiser = panel.add_child("Advertiser").add<TextMesh>("", TextStyle{});
  // Starts hidden, so that the last check proves that filling the panel also shows it.
  panel.set_active(false);

  newest(AdFormat::native).finish_loading();
  // The arrival alone changes nothing in the scene; the texts are set when the next frame runs.
  EXPECT_EQ(manager.adHeadline->text, "");
  run_frames(1);
  EXPECT_EQ(manager.adHeadline->text, "Headline");
  EXPECT_EQ(manager.adCallToAction->text, "Go");
  // One for each of the five parts: icon, choices, headline, action and advertiser.
  EXPECT_EQ(newest(AdFormat::native).registered, 5u);
  EXPECT_TRUE(panel.active_self());
}

TEST_F(Adverts, RatingOpensTheStorePageOfThisApplicationEachTime) {
  const AdvertSettings settings{.application_id = "org.example.jobs", .store_host = "https://store.example.org/"};
  MobAdsNetwork& manager = start(settings);
  manager.RateUs();
  // The free function finds the live manager by itself and has to open the same page as the
  // method.
  adverts::rate_us();
  EXPECT_EQ(machine.opened_links,
            std::vector<std::string>(2, "https://store.example.org/store/apps/details?id=org.example.jobs"));
}

TEST_F(Adverts, ASecondManagerNeverStarts) {
  MobAdsNetwork& first = start();
  Object& second = spawn("More adverts");
  second.add<VantorAdsManager>(network, AdvertSettings{});
  second.add<MobAdsNetwork>(sdk, AdvertSettings{});
  // Leaves time for the start and for the removal at the end of a frame. The second object is gone
  // afterwards, with both of its components, and the first manager is still the live one.
  run_frames(2);
  EXPECT_TRUE(sdk.initialisations.empty());
  EXPECT_EQ(MobAdsNetwork::live().get(), &first);
  EXPECT_FALSE(find("More adverts"));
}

}  // namespace
}  // namespace game
