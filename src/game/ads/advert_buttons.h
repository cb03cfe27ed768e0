#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/ads/advert_services.h"

namespace game {

/// Asks once whether adverts may be personal, keeps the answer, and starts the adverts either way.
class ConcentAndPolicy final : public Behaviour {
 public:
  static constexpr std::string_view answer_key = "ConsentSet";

  void on_start() override;

  void Accept();
  void Decline();
  void ShowPrivacy() { privacyPanel->set_active(true); }
  void PrivacyOkay() { privacyPanel->set_active(false); }

  ObjectRef consentPanel, privacyPanel;

 private:
  void answer(int answer);
};

/// Lets buttons reach the advert manager. Each does nothing while there is none.
class AdsCallingScript2 final : public Behaviour {
 public:
  void ShowBanner();
  void HideBanner();
  void ShowCustomBanner();
  void HideCustomBanner();
  void ShowInterstitialAd();
  void ShowRewardedAd();
  void ShowRewawrdedInterstitialAd();
  void ShowAppOpenAd();
  void ShowNativeAd();
  void HideNativeAd();
  void ChangeScene(std::string sceneName);
};

/// The app-open advert of the whole process, apart from the advert manager's own. It lives beside the manager.
class AppOpenAdService final : public Behaviour {
 public:
  /// Made on first use; null while there is no advert manager.
  static AppOpenAdService* get();

  void load();
  /// Shows the advert when one has loaded.
  void show_if_available();

 private:
  std::unique_ptr<SdkAdvert> advert_;
  bool loaded_ = false;
};

/// Loads an app-open advert when it starts, and shows it from a button.
class OpenAppDemoScript final : public Behaviour {
 public:
  void on_start() override;

  void ShowOpenAppAd();
};

}  // namespace game
