#pragma once

#include <optional>

#include "game/ads/advert_services.h"
#include "game/ads/advert_settings.h"

namespace game {

/// The second advert network: it shows an interstitial whenever the first has none loaded, and offers a banner and
/// a rewarded advert to buttons. The game stands still while one of its adverts shows.
class VantorAdsManager final : public Behaviour, public NetworkListener {
 public:
  VantorAdsManager(AdNetwork& network, const AdvertSettings& settings);

  void on_create() override;
  void on_start() override;

  void InitializeAds();
  void LoadAds();
  void LoadBannerAd();
  void LoadInterstitial();
  void LoadRewardedAd();
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowRewardedAd();

  void OnInitializationComplete() override;
  void OnInitializationFailed(std::string_view error, const std::string& message) override;
  void OnAdLoaded(const std::string& placement) override;
  void OnAdFailedToLoad(const std::string& placement, std::string_view error, const std::string& message) override;
  void OnShowFailure(const std::string& placement, std::string_view error, const std::string& message) override;
  void OnShowStart(const std::string& placement) override;
  void OnShowClick(const std::string&) override {}
  void OnShowComplete(const std::string& placement, ShowCompletion completion) override;

  static inline Ref<VantorAdsManager> instance;

  /// Set before the object is first active.
  bool iphone_player = false;

  bool _testMode;
  std::string _androidGameId, _iOSGameId, _gameId;
  bool BannerUsed = true, IntersitialUsed = true, RewardedAdUsed = true;
  std::string _androidBannerId, _iOSBannerId, _bannerAdUnitId;
  std::string _androidInterstitialId, _iOSInterstitialId, _interstitialAdUnitId;
  std::string _androidRewardedId, _iOSRewardedId, _rewardedAdUnitId;

 private:
  bool is_duplicate() const { return instance.get() != this; }

  AdNetwork& network_;
  /// The time scale that the game had set when an advert of ours stopped it; given back when it ends.
  std::optional<float> held_time_scale_;
};

}  // namespace game
