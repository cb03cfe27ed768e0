#pragma once

#include <chrono>
#include <memory>

#include "engine/ui/canvas.h"
#include "engine/ui/text_mesh.h"
#include "game/ads/advert_services.h"
#include "game/ads/advert_settings.h"
#include "game/ads/adverts.h"

namespace game {

enum class BannerStatus { Show = 0, Hide = 1 };

/// The advert manager, for the whole process. It starts the mobile advertising service once (again every 5 s while
/// the device is offline), keeps one advert of each format loaded, and runs the interstitial over a list of units,
/// with the second network standing in whenever none is loaded.
class MobAdsNetwork final : public AdvertManager {
 public:
  using UtcClock = std::chrono::system_clock;

  MobAdsNetwork(AdvertSdk& sdk, const AdvertSettings& settings);

  void on_create() override;
  void on_start() override;
  void on_update() override;

  void InitializeAds();
  void ShowBanner() override;
  void HideBanner() override;
  void ShowCustomBanner();
  void HideCustomBanner();
  void ShowInterstitial() override;
  void ShowRewardedAd();
  void ShowRewardedAd(std::function<void()> success, std::function<void()> fail);
  void ShowRewarded(std::function<void(bool rewarded)> done) override;
  void ShowRewardedInterstitialAd();
  void ShowAppOpenAd();
  void ShowNativeAd();
  void HideNativeAd();
  /// Opens the store's page of this application.
  void RateUs() override;
  /// An app-open advert is there, and less than 4 hours old.
  bool IsAdAvailable() const;

  /// The live one, or an empty reference.
  static Ref<MobAdsNetwork> live();
  AdvertSdk& sdk() const { return sdk_; }

  // Settings.
  std::string BannerID, CustomBannerID;
  std::vector<std::string> InterstitialIds;
  std::string RewardedVideoId, RewardedInterstitialId, AppOpenId, NativeId, PackageName;
  std::string rating_link;
  bool bannerUsed = true, customBannerUsed = true, intersitialUsed = true, rewardedAdUsed = true,
       rewardedInterstitialUsed = true, appOpenAdUsed = true, nativeAdUsed = true;
  Ref<Canvas> nativeAdCanvas;
  ObjectRef adNativePanel;
  Ref<Sprite> adIcon, adChoices;
  Ref<TextMesh> adHeadline, adCallToAction, adAdvertiser;
  /// Where the app-open advert's age is read; the tests turn it.
  std::function<UtcClock::time_point()> utc_now = [] { return UtcClock::now(); };

  // State.
  BannerStatus statusOfBanner = BannerStatus::Show;
  /// The large one waits to be asked for: shown at once it would lie over the controls.
  BannerStatus statusOfCustomBanner = BannerStatus::Hide;
  int interstitialCounter = 0;
  std::unique_ptr<SdkAdvert> bannerView, customBannerView, interstitial, rewardedAd, rewardedInterstitialAd, OpenAppAd,
      nativeAd;
  bool nativeAdLoaded = false;
  UtcClock::time_point loadTime{};
  bool isShowingAd = false;
  bool initialized = false;
  bool initializedCalled = false;
  std::function<void()> successAction, failAction;

 private:
  struct BannerKind;
  static const BannerKind standard, custom;

  void RequestBanner(const BannerKind& kind);
  void ShowBanner(const BannerKind& kind);
  void HideBanner(const BannerKind& kind);
  void LoadInterstitial(int index);
  void LoadInterstitial();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialClosed();
  void CreateAndLoadRewardedAd();
  void OnSuccess();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleRewardedAdClosed();
  void CreateAndLoadRewardedInterstitialAd();
  void HandleRewardedInterstitialDismissed();
  void LoadAppOpenAd();
  void RequestNativeAd();
  void fill_native_panel();
  Routine InitializeWithTimeDelay();
  Routine retry_native_ad();
  bool is_online() const;
  /// The fail action or the success action, once, and then neither.
  void answer_reward(bool earned);

  AdvertSdk& sdk_;
  std::unique_ptr<SdkAdvert> rewarded_interstitial_loading_, app_open_loading_;
  bool native_retry_waiting_ = false;
};

}  // namespace game
