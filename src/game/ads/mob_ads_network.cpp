/*
 * Runs the adverts of the mobile advertising service and turns to a second network when no
 * interstitial is ready. on_create() settles which manager is the shared instance; InitializeAds()
 * then waits for a connection and loads the formats that are switched on. From there the adverts'
 * events drive the work: they log, schedule retries, and replace full-screen adverts that have
 * closed. The manager owns its adverts, and a destroyed advert sends no events, so handlers can
 * capture this.
 */
#include "game/ads/mob_ads_network.h"

#include "engine/base/log.h"
#include "game/ads/vantor_ads_manager.h"

namespace game {

/// What tells the two banners apart.
struct MobAdsNetwork::BannerKind {
  // Pointers to members let one set of functions serve both banners: this->*kind.view is
  // bannerView for standard and customBannerView for custom.
  std::string MobAdsNetwork::*unit;
  AdFormat format;
  AdPosition position;
  std::unique_ptr<SdkAdvert> MobAdsNetwork::*view;
  BannerStatus MobAdsNetwork::*status;
};

const MobAdsNetwork::BannerKind MobAdsNetwork::standard{&MobAdsNetwork::BannerID, AdFormat::banner, AdPosition::top,
                                                        &MobAdsNetwork::bannerView, &MobAdsNetwork::statusOfBanner};
const MobAdsNetwork::BannerKind MobAdsNetwork::custom{&MobAdsNetwork::CustomBannerID, AdFormat::medium_rectangle,
                                                      AdPosition::bottom_left, &MobAdsNetwork::customBannerView,
                                                      &MobAdsNetwork::statusOfCustomBanner};

MobAdsNetwork::MobAdsNetwork(AdvertSdk& sdk, const AdvertSettings& settings)
    : BannerID(settings.banner_id),
      CustomBannerID(settings.custom_banner_id),
      InterstitialIds(settings.interstitial_ids),
      RewardedVideoId(settings.rewarded_video_id),
      RewardedInterstitialId(settings.rewarded_interstitial_id),
      AppOpenId(settings.app_open_id),
      NativeId(settings.native_id),
      PackageName(settings.package_name),
      rating_link(settings.rating_link()),
      sdk_(sdk) {}

// Null when there is no instance, and also when the instance is some other kind of AdvertManager.
Ref<MobAdsNetwork> MobAdsNetwork::live() { return Ref<MobAdsNetwork>(dynamic_cast<MobAdsNetwork*>(instance.get())); }

void MobAdsNetwork::on_create() {
  if (instance && instance.get() != this) {
    // The first manager stays, with the adverts it has loaded, and a newcomer removes its whole
    // object.
    object().destroy();
    return;
  }
  instance = *this;
  object().keep_across_loads();
}

void MobAdsNetwork::on_start() {
  // A rejected duplicate must not start the adverts a second time.
  if (instance.get() != this) return;
  if (PackageName.empty()) {
    debug_log("Enter a valid package name in inspector view!");
  } else {
    debug_log("Package Name IS :{}", PackageName);
  }
  interstitialCounter = 0;
  // The panel stays out of sight until fill_native_panel() has content for it.
  if (adNativePanel) adNativePanel->set_active(false);
  InitializeAds();
}

bool MobAdsNetwork::is_online() const { return host().reachability() != Reachability::none; }

void MobAdsNetwork::InitializeAds() {
  if (initialized) return;
  if (is_online()) {
    sdk_.initialise([self = Ref<MobAdsNetwork>(*this)] {
      // Each InitializeAds() call before the service is ready asks again, so several answers may
      // come; only the first loads the adverts. The reference is tested because the manager may be
      // gone by then.
      if (!self || std::exchange(self->initialized, true)) return;
      if (self->bannerUsed) self->RequestBanner(standard);
      if (self->customBannerUsed) self->RequestBanner(custom);
      if (self->intersitialUsed) self->LoadInterstitial(0);
      if (self->rewardedAdUsed) self->CreateAndLoadRewardedAd();
      if (self->rewardedInterstitialUsed) self->CreateAndLoadRewardedInterstitialAd();
      if (self->appOpenAdUsed) self->LoadAppOpenAd();
      if (self->nativeAdUsed) self->RequestNativeAd();
    });
    sdk_.set_pauses_game_during_adverts(true);
  } else {
    start_routine(InitializeWithTimeDelay());
  }
}

Routine MobAdsNetwork::InitializeWithTimeDelay() {
  // One wait at a time: the flag is up while a routine waits, and another that starts meanwhile
  // ends without retrying.
  if (initializedCalled) {
    co_await wait_real_seconds(0);
    co_return;
  }
  initializedCalled = true;
  co_await wait_real_seconds(5);
  // Lowered before the call, because InitializeAds() starts this routine again while offline, and
  // the new one would quit at a raised flag.
  initializedCalled = false;
  InitializeAds();
}

// Banners.

void MobAdsNetwork::RequestBanner(const BannerKind& kind) {
  auto& view = this->*kind.view;
  view = sdk_.create(kind.format, this->*kind.unit, kind.position);
  // Keeping a reference to kind is sound because standard and custom are static and outlive the
  // banners.
  view->events.loaded = [this, &kind] {
    debug_log("HandleAdLoaded event received");
    // HideBanner() may have been called while the banner was loading, so the last wish, kept in
    // the status, decides.
    if (this->*kind.status == BannerStatus::Hide) {
      HideBanner(kind);
    } else {
      ShowBanner(kind);
    }
  };
  view->events.failed_to_load = [](const std::string& message) {
    debug_log("HandleFailedToReceiveAd event received with message: {}", message);
  };
  view->events.opened = [] { debug_log("HandleAdOpened event received"); };
  view->events.closed = [] { debug_log("HandleAdClosed event received"); };
  view->load();
}

void MobAdsNetwork::ShowBanner(const BannerKind& kind) {
  // The wish is recorded even before the service is ready, for the loaded handler in
  // RequestBanner() to read later.
  this->*kind.status = BannerStatus::Show;
  if (!initialized) return;
  if (const auto& view = this->*kind.view) {
    view->show();
  } else {
    RequestBanner(kind);
  }
}

void MobAdsNetwork::HideBanner(const BannerKind& kind) {
  this->*kind.status = BannerStatus::Hide;
  if (const auto& view = this->*kind.view; initialized && view) view->hide();
}

void MobAdsNetwork::ShowBanner() { ShowBanner(standard); }
void MobAdsNetwork::HideBanner() { HideBanner(standard); }
void MobAdsNetwork::ShowCustomBanner() { ShowBanner(custom); }
void MobAdsNetwork::HideCustomBanner() { HideBanner(custom); }

// The interstitial waterfall.

void MobAdsNetwork::LoadInterstitial(int index) {
  // Without units there is nothing to load, and the second network covers every show.
  if (InterstitialIds.empty()) return;
  // An index past the list hands over to the counter, which the other overload first brings back
  // into range. The two end there because the list is not empty.
  if (index >= int(InterstitialIds.size())) return LoadInterstitial();
  interstitial = sdk_.create(AdFormat::interstitial, InterstitialIds[size_t(index)], AdPosition::centre);
  interstitial->events.loaded = [this] { HandleInterstitialLoaded(); };
  interstitial->events.failed_to_load = [this](const std::string& message) { HandleInterstitialFailedToLoad(message); };
  interstitial->events.opened = [] { debug_log("HandleInterstitialOpened event received"); };
  interstitial->events.closed = [this] { HandleInterstitialClosed(); };
  interstitial->load();
}

void MobAdsNetwork::LoadInterstitial() {
  if (interstitialCounter >= int(InterstitialIds.size())) interstitialCounter = 0;
  LoadInterstitial(interstitialCounter);
}

void MobAdsNetwork::HandleInterstitialLoaded() {
  debug_log("HandleInterstitialLoaded event received");
  // The next load starts from the first unit again, whichever one was filled this time.
  interstitialCounter = 0;
}

void MobAdsNetwork::HandleInterstitialFailedToLoad(const std::string& message) {
  debug_log("HandleInterstitialFailedToLoad event received with message: {}", message);
  interstitial->events = {};
  // Moves on to the next unit but does not load it; the next ShowInterstitial() does. With three
  // units, repeated failures give 1, 2 and then 0. With two, LoadInterstitial() turns a counter of
  // 2 back to 0.
  interstitialCounter = (interstitialCounter + 1) % 3;
}

void MobAdsNetwork::HandleInterstitialClosed() {
  debug_log("HandleInterstitialClosed event received");
  interstitial->events = {};
  LoadInterstitial();
}

void MobAdsNetwork::ShowInterstitial() {
  if (interstitial && interstitial->is_loaded()) {
    interstitial->show();
    return;
  }
  // This load serves a later show; the present one goes to the second network without waiting.
  if (is_online() && initialized) LoadInterstitial();
  if (VantorAdsManager::instance) VantorAdsManager::instance->ShowInterstitial();
}

// The rewarded advert.

void MobAdsNetwork::CreateAndLoadRewardedAd() {
  rewardedAd = sdk_.create(AdFormat::rewarded, RewardedVideoId, AdPosition::centre);
  rewardedAd->events.loaded = [] { debug_log("RewardedAdLoaded event received"); };
  rewardedAd->events.opened = [] { debug_log("RewardedAdOpening event received"); };
  rewardedAd->events.failed_to_show = [this](const std::string& message) { HandleRewardedAdFailedToShow(message); };
  rewardedAd->events.earned_reward = [this] { OnSuccess(); };
  rewardedAd->events.closed = [this] { HandleRewardedAdClosed(); };
  rewardedAd->load();
}

void MobAdsNetwork::ShowRewardedAd() {
  if (!rewardedAd) return;
  if (rewardedAd->is_loaded()) {
    rewardedAd->show();
    return;
  }
  debug_log("Rewarded ad is not ready yet");
  CreateAndLoadRewardedAd();
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> success, std::function<void()> fail) {
  successAction = std::move(success);
  failAction = std::move(fail);
  if (rewardedAd && rewardedAd->is_loaded()) {
    rewardedAd->show();
    return;
  }
  if (is_online() && initialized && rewardedAdUsed) CreateAndLoadRewardedAd();
  // The advert requested above cannot serve this call, so the caller is refused now and not kept
  // waiting.
  answer_reward(false);
  if (rewardedAd) debug_log("Rewarded ad is not ready yet");
}

void MobAdsNetwork::ShowRewarded(std::function<void(bool rewarded)> done) {
  // Both callbacks share one function object, so whichever comes first empties it for the other
  // too. An empty done is simply not called.
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(done));
  const auto tell = [shared](bool rewarded) {
    if (*shared) std::exchange(*shared, nullptr)(rewarded);
  };
  ShowRewardedAd([tell] { tell(true); }, [tell] { tell(false); });
}

// When a reward is earned and the advert then closes, OnSuccess() takes successAction and clears
// failAction, so the refusal sent on closing finds nothing to call.
void MobAdsNetwork::answer_reward(bool earned) {
  // Both go together: a reward must not be granted again by the next advert, nor a refusal follow a grant.
  const auto action = earned ? std::exchange(successAction, nullptr) : std::exchange(failAction, nullptr);
  (earned ? failAction : successAction) = nullptr;
  // Runs last, when both members are already empty, so an action that asks for another rewarded
  // advert does not have its new callbacks wiped.
  if (action) action();
}

void MobAdsNetwork::OnSuccess() { answer_reward(true); }

void MobAdsNetwork::HandleRewardedAdFailedToShow(const std::string& message) {
  answer_reward(false);
  debug_log("RewardedAdFailedToShow event received with message: {}", message);
}

void MobAdsNetwork::HandleRewardedAdClosed() {
  // Closed before the reward was earned: whoever waits hears that it was not.
  answer_reward(false);
  rewardedAd->events = {};
  CreateAndLoadRewardedAd();
  debug_log("RewardedAdClosed event received");
}

// The rewarded interstitial.

void MobAdsNetwork::CreateAndLoadRewardedInterstitialAd() {
  // An advert stays in the loading slot until it has loaded and then moves to
  // rewardedInterstitialAd, so that pointer being set means loaded. Clearing it here keeps a used
  // advert from being shown again.
  rewardedInterstitialAd.reset();
  rewarded_interstitial_loading_ =
      sdk_.create(AdFormat::rewarded_interstitial, RewardedInterstitialId, AdPosition::centre);
  auto& loading = *rewarded_interstitial_loading_;
  loading.events.failed_to_load = [this](const std::string&) {
    debug_log("Rewarded Interstitial Ad Not Loaded");
    rewarded_interstitial_loading_.reset();
  };
  loading.events.loaded = [this] {
    rewardedInterstitialAd = std::move(rewarded_interstitial_loading_);
    auto& events = rewardedInterstitialAd->events;
    // Drops the loading handlers, which act on the loading slot and could later hit the next
    // advert there.
    events = {};
    events.failed_to_show = [this](const std::string&) {
      rewardedInterstitialAd->events = {};
      debug_log("Rewarded interstitial ad has failed to present.");
    };
    events.opened = [] { debug_log("Rewarded interstitial ad has presented."); };
    events.closed = [this] { HandleRewardedInterstitialDismissed(); };
    events.paid = [] { debug_log("Rewarded interstitial ad has received a paid event."); };
    events.earned_reward = [] { debug_log("Reward Interstitial"); };
  };
  loading.load();
}

void MobAdsNetwork::HandleRewardedInterstitialDismissed() {
  rewardedInterstitialAd->events = {};
  CreateAndLoadRewardedInterstitialAd();
  debug_log("Rewarded interstitial ad has dismissed presentation.");
}

void MobAdsNetwork::ShowRewardedInterstitialAd() {
  if (rewardedInterstitialAd) {
    rewardedInterstitialAd->show();
    return;
  }
  debug_log("Rewarded Interstitial ad is not ready yet");
  CreateAndLoadRewardedInterstitialAd();
}

// The app-open advert.

void MobAdsNetwork::LoadAppOpenAd() {
  // Works with a loading slot and a ready slot, as the rewarded interstitial does, but also notes
  // when the advert loaded, because it expires.
  OpenAppAd.reset();
  app_open_loading_ = sdk_.create(AdFormat::app_open, AppOpenId, AdPosition::centre);
  auto& loading = *app_open_loading_;
  loading.events.failed_to_load = [this](const std::string& message) {
    debug_log("Failed to load the ad. (reason: {})", message);
    app_open_loading_.reset();
  };
  loading.events.loaded = [this] {
    OpenAppAd = std::move(app_open_loading_);
    loadTime = utc_now();
    auto& events = OpenAppAd->events;
    events = {};
    events.closed = [this] {
      debug_log("Closed app open ad");
      isShowingAd = false;
      LoadAppOpenAd();
    };
    events.failed_to_show = [](const std::string& message) {
      debug_log("Failed to present the ad (reason: {})", message);
    };
    events.opened = [this] {
      debug_log("Displayed app open ad");
      isShowingAd = true;
    };
    events.impression = [] { debug_log("Recorded ad impression"); };
  };
  loading.load();
}

// An advert loaded at 10:00 counts as available until just before 14:00.
bool MobAdsNetwork::IsAdAvailable() const { return OpenAppAd && utc_now() - loadTime < std::chrono::hours(4); }

void MobAdsNetwork::ShowAppOpenAd() {
  // OpenAppAd stays set while it is on screen, so the flag is what holds back a second show().
  if (IsAdAvailable() && !isShowingAd) OpenAppAd->show();
}

// The native panel.

void MobAdsNetwork::RequestNativeAd() {
  nativeAd = sdk_.create(AdFormat::native, NativeId, AdPosition::centre);
  nativeAd->events.failed_to_load = [this](const std::string& message) {
    debug_log("Native ad failed to load: {}", message);
    // Not at once: a service that keeps failing would be asked in every frame.
    if (!std::exchange(native_retry_waiting_, true)) start_routine(retry_native_ad());
  };
  nativeAd->events.loaded = [this] {
    debug_log("Native ad loaded.");
    // Only a flag is raised here; the next on_update() takes it down and fills the panel once for
    // each loaded advert.
    nativeAdLoaded = true;
  };
  nativeAd->load();
}

Routine MobAdsNetwork::retry_native_ad() {
  co_await wait_real_seconds(5);
  // Lowered before the request, so that a failure of the new advert can start the next wait.
  native_retry_waiting_ = false;
  if (is_online() && initialized) RequestNativeAd();
}

void MobAdsNetwork::on_update() {
  if (std::exchange(nativeAdLoaded, false)) fill_native_panel();
}

void MobAdsNetwork::fill_native_panel() {
  // Needs a loaded nativeAd, which the flag in on_update() vouches for. The icon, the logo and the
  // three texts must be set; only the panel may be absent.
  const NativeContent content = nativeAd->native_content();
  adIcon->look = content.icon;
  adChoices->look = content.choices_logo;
  adHeadline->text = content.headline;
  adAdvertiser->text = content.advertiser;
  adCallToAction->text = content.call_to_action;
  nativeAd->register_views(
      {adIcon->object(), adChoices->object(), adHeadline->object(), adCallToAction->object(), adAdvertiser->object()});
  // Comes last, so the panel first appears with its content in place and its views registered.
  if (adNativePanel) adNativePanel->set_active(true);
}

// Switches the canvas alone. Loading new content activates adNativePanel but leaves this switch as
// it was.
void MobAdsNetwork::ShowNativeAd() { nativeAdCanvas->set_enabled(true); }
void MobAdsNetwork::HideNativeAd() { nativeAdCanvas->set_enabled(false); }

void MobAdsNetwork::RateUs() { open_link(rating_link); }

}  // namespace game
