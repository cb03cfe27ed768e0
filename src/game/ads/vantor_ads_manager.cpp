/*
 * Connects an advert network to the game: one component survives scene loads, starts the network
 * with itself as the listener, and loads adverts once the network reports success. From then on
 * control runs through the callbacks, which compare a placement with the unit ids set in
 * on_create, so that must run before anything is loaded or shown. The show callbacks also stop the
 * game clock and give its scale back, keeping it in held_time_scale_ in between.
 */
#include "game/ads/vantor_ads_manager.h"

#include "engine/base/log.h"
#include "engine/time/clock.h"

namespace game {

VantorAdsManager::VantorAdsManager(AdNetwork& network, const AdvertSettings& settings)
    : _testMode(settings.test_mode),
      _androidGameId(settings.android_game_id),
      _iOSGameId(settings.ios_game_id),
      _androidBannerId(settings.android_banner_id),
      _iOSBannerId(settings.ios_banner_id),
      _androidInterstitialId(settings.android_interstitial_id),
      _iOSInterstitialId(settings.ios_interstitial_id),
      _androidRewardedId(settings.android_rewarded_id),
      _iOSRewardedId(settings.ios_rewarded_id),
      network_(network) {}

void VantorAdsManager::on_create() {
  // The first live instance wins. A later copy destroys its own object and returns before it can
  // replace `instance` or set its unit ids.
  if (instance && instance.get() != this) {
    object().destroy();
    return;
  }
  instance = *this;
  object().keep_across_loads();
  _bannerAdUnitId = _androidBannerId;
  _interstitialAdUnitId = iphone_player ? _iOSInterstitialId : _androidInterstitialId;
  _rewardedAdUnitId = _androidRewardedId;
}

void VantorAdsManager::on_start() {
  // A copy that lost in on_create must not start the network with itself as the listener.
  if (!is_duplicate()) InitializeAds();
}

void VantorAdsManager::InitializeAds() {
  _gameId = _androidGameId;
  // Once the network is initialized a further call does nothing, so it doesn't load the adverts
  // again either; LoadAds runs from OnInitializationComplete.
  if (!network_.is_initialized() && network_.is_supported()) network_.initialize(_gameId, _testMode, *this);
}

void VantorAdsManager::OnInitializationComplete() {
  debug_log("Vantor Ads initialization complete.");
  LoadAds();
}

void VantorAdsManager::OnInitializationFailed(std::string_view error, const std::string& message) {
  debug_log("Vantor Ads Initialization Failed: {} - {}", error, message);
}

void VantorAdsManager::LoadAds() {
  if (BannerUsed) LoadBannerAd();
  if (IntersitialUsed) LoadInterstitial();
  if (RewardedAdUsed) LoadRewardedAd();
}

void VantorAdsManager::LoadBannerAd() {
  network_.load_banner(
      _bannerAdUnitId, [] { debug_log("Banner loaded"); },
      [](const std::string& message) { debug_log("Banner Error: {}", message); });
}

void VantorAdsManager::ShowBanner() {
  network_.show_banner(
      _bannerAdUnitId, [] {}, [] {}, [] {});
}

void VantorAdsManager::HideBanner() { network_.hide_banner(); }

void VantorAdsManager::LoadInterstitial() { network_.load(_interstitialAdUnitId, *this); }
void VantorAdsManager::LoadRewardedAd() { network_.load(_rewardedAdUnitId, *this); }
void VantorAdsManager::ShowInterstitial() { network_.show(_interstitialAdUnitId, *this); }
void VantorAdsManager::ShowRewardedAd() { network_.show(_rewardedAdUnitId, *this); }

void VantorAdsManager::OnAdLoaded(const std::string& placement) { debug_log("Ad Loaded: {}", placement); }

void VantorAdsManager::OnAdFailedToLoad(const std::string& placement, std::string_view error,
                                        const std::string& message) {
  debug_log("Error loading Ad Unit {}: {} - {}", placement, error, message);
}

void VantorAdsManager::OnShowFailure(const std::string& placement, std::string_view error, const std::string& message) {
  debug_log("Error showing Ad Unit {}: {} - {}", placement, error, message);
}

void VantorAdsManager::OnShowStart(const std::string& placement) {
  // The replacement is requested as soon as an advert starts, so that the next one can load while
  // this one plays.
  if (placement == _interstitialAdUnitId && IntersitialUsed) LoadInterstitial();
  if (placement == _rewardedAdUnitId && RewardedAdUsed) LoadRewardedAd();
  // A second advert that starts before the first has ended must not take the 0 for what the game had set.
  if (!held_time_scale_) held_time_scale_ = game_clock().time_scale();
  game_clock().set_time_scale(0);
}

void VantorAdsManager::OnShowComplete(const std::string& placement, ShowCompletion completion) {
  // Whatever the game set while the advert showed is what it wants now; otherwise what it had before. A pause or
  // end dialog that had stopped the game keeps it stopped.
  if (held_time_scale_ && game_clock().time_scale() == 0) game_clock().set_time_scale(*held_time_scale_);
  // Emptied so that the next advert to start reads the scale afresh instead of keeping this one's.
  held_time_scale_.reset();
  if (placement == _rewardedAdUnitId && completion == ShowCompletion::completed) debug_log("Vantor Ads Ad Completed");
}

}  // namespace game
