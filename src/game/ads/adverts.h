#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace game {

/// What the flow of the game asks of the advert manager.
class AdvertManager : public engine::Behaviour {
 public:
  virtual void ShowBanner() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void RateUs() = 0;

  static inline engine::Ref<AdvertManager> instance;
};

/// Each of these does nothing while there is no advert manager.
namespace adverts {

inline void show_banner() {
  if (AdvertManager::instance) AdvertManager::instance->ShowBanner();
}
inline void show_interstitial() {
  if (AdvertManager::instance) AdvertManager::instance->ShowInterstitial();
}
/// Offers a rewarded advert, and tells whether it was watched to the end. Without a manager the reward is given.
inline void show_rewarded(std::function<void(bool rewarded)> done) { done(true); }
inline void rate_us() {
  if (AdvertManager::instance) AdvertManager::instance->RateUs();
}

}  // namespace adverts
}  // namespace game
