/*
 * Connects buttons and start-up code to whichever advert manager is alive at the time of the call.
 * The consent panel stores its answer and then calls InitializeAds(), which returns at once when
 * the adverts are already running. The app-open service keeps its own advert and loaded flag on
 * the manager's object; OpenAppDemoScript has it load at the start and show on request.
 */
#include "game/ads/advert_buttons.h"

#include "engine/base/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/store/preferences.h"
#include "game/ads/mob_ads_network.h"

namespace game {
namespace {

/// Calls an operation of the advert manager, when there is one.
template <class... Args>
void on_manager(void (MobAdsNetwork::*operation)(Args...), Args... arguments) {
  // With no further arguments Args is empty, which picks the overload that takes none where the
  // operation has several, as ShowBanner and ShowRewardedAd do.
  if (const Ref<MobAdsNetwork> manager = MobAdsNetwork::live()) ((*manager).*operation)(arguments...);
}

}  // namespace

void ConcentAndPolicy::on_start() {
  // Only the presence of the key counts, so the 0 stored by Decline() also keeps the panel shut.
  const bool answered = preferences().has(answer_key);
  consentPanel->set_active(!answered);
  if (answered) on_manager(&MobAdsNetwork::InitializeAds);
}

void ConcentAndPolicy::Accept() { answer(1); }
void ConcentAndPolicy::Decline() { answer(0); }

void ConcentAndPolicy::answer(int answer) {
  preferences().set_int(answer_key, answer);
  consentPanel->set_active(false);
  // The adverts start either way; the answer is only kept.
  on_manager(&MobAdsNetwork::InitializeAds);
}

void AdsCallingScript2::ShowBanner() { on_manager(&MobAdsNetwork::ShowBanner); }
void AdsCallingScript2::HideBanner() { on_manager(&MobAdsNetwork::HideBanner); }
void AdsCallingScript2::ShowCustomBanner() { on_manager(&MobAdsNetwork::ShowCustomBanner); }
void AdsCallingScript2::HideCustomBanner() { on_manager(&MobAdsNetwork::HideCustomBanner); }
void AdsCallingScript2::ShowInterstitialAd() { on_manager(&MobAdsNetwork::ShowInterstitial); }
void AdsCallingScript2::ShowRewardedAd() { on_manager<>(&MobAdsNetwork::ShowRewardedAd); }
void AdsCallingScript2::ShowRewawrdedInterstitialAd() { on_manager(&MobAdsNetwork::ShowRewardedInterstitialAd); }
void AdsCallingScript2::ShowAppOpenAd() { on_manager(&MobAdsNetwork::ShowAppOpenAd); }
void AdsCallingScript2::ShowNativeAd() { on_manager(&MobAdsNetwork::ShowNativeAd); }
void AdsCallingScript2::HideNativeAd() { on_manager(&MobAdsNetwork::HideNativeAd); }
void AdsCallingScript2::ChangeScene(std::string sceneName) { scenes().load(sceneName); }

AppOpenAdService* AppOpenAdService::get() {
  const Ref<MobAdsNetwork> manager = MobAdsNetwork::live();
  if (!manager) return nullptr;
  auto* service = manager->object().try_get<AppOpenAdService>();
  // The manager's object is kept across scene loads, so the service and its advert outlast the
  // scene that first asked for them.
  return service ? service : &manager->object().add<AppOpenAdService>();
}

void AppOpenAdService::load() {
  const Ref<MobAdsNetwork> manager = MobAdsNetwork::live();
  // The flag speaks for advert_, so it falls before a new advert that has not loaded takes that
  // place.
  loaded_ = false;
  advert_ = manager->sdk().create(AdFormat::app_open, manager->AppOpenId, AdPosition::centre);
  advert_->events.loaded = [this] { loaded_ = true; };
  advert_->events.failed_to_load = [](const std::string& message) {
    debug_log("Failed to load the ad. (reason: {})", message);
  };
  // Each advert is shown once; the next is loaded when it closes.
  advert_->events.closed = [this] { load(); };
  advert_->load();
}

void AppOpenAdService::show_if_available() {
  // Taking the flag spends the advert: a second call does nothing until another has loaded.
  if (advert_ && std::exchange(loaded_, false)) advert_->show();
}

void OpenAppDemoScript::on_start() {
  if (AppOpenAdService* service = AppOpenAdService::get()) service->load();
}

void OpenAppDemoScript::ShowOpenAppAd() {
  if (AppOpenAdService* service = AppOpenAdService::get()) service->show_if_available();
}

}  // namespace game
