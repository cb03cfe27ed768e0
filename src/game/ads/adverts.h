#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace game {

/// What the flow of the game asks of the advert manager.
class AdvertManager : public engine::Behaviour {
 public:
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void RateUs() = 0;
  /// `done` hears exactly once whether the player earned the reward.
  virtual void ShowRewarded(std::function<void(bool rewarded)> done) = 0;

  static inline engine::Ref<AdvertManager> instance;
};

/// Each of these does nothing while there is no advert manager.
namespace adverts {

inline void show_banner() {
  if (AdvertManager::instance) AdvertManager::instance->ShowBanner();
}
inline void hide_banner() {
  if (AdvertManager::instance) AdvertManager::instance->HideBanner();
}
inline void show_interstitial() {
  if (AdvertManager::instance) AdvertManager::instance->ShowInterstitial();
}
inline void rate_us() {
  if (AdvertManager::instance) AdvertManager::instance->RateUs();
}
/// Shows a rewarded advert; `done(true)` once the player has earned the reward, `done(false)` when there is no
/// advert to show or it ended without one. Without a manager, at once `done(false)`.
inline void show_rewarded(std::function<void(bool rewarded)> done) {
  if (AdvertManager::instance) {
    AdvertManager::instance->ShowRewarded(std::move(done));
  } else if (done) {
    done(false);
  }
}

}  // namespace adverts
}  // namespace game
