#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/sprite.h"

/// What the advert managers ask of the services behind them. Every callback comes on the main thread, in a later
/// frame than the call that caused it.
namespace game {
using namespace engine;

enum class AdFormat { banner, medium_rectangle, interstitial, rewarded, rewarded_interstitial, app_open, native };
enum class AdPosition { top, bottom_left, centre };

/// What a native advert brings to a panel of the game's own.
struct NativeContent {
  Look icon{}, choices_logo{};
  std::string headline{}, call_to_action{}, advertiser{};
};

/// One advert of the mobile advertising service. No event arrives once it is destroyed.
class SdkAdvert {
 public:
  virtual ~SdkAdvert() = default;

  virtual void load() = 0;
  virtual bool is_loaded() const = 0;
  virtual void show() = 0;
  /// For banners: out of sight, but kept for the next show.
  virtual void hide() = 0;
  virtual NativeContent native_content() const { return {}; }
  /// Makes the objects that show a native advert count its impressions and take its clicks.
  virtual void register_views(const std::vector<ObjectRef>& /*views*/) {}

  /// Those left empty are not heard. Clearing them all unbinds the advert. Each is called on a copy, so a handler
  /// may unbind or replace the advert that called it.
  struct Events {
    std::function<void()> loaded, opened, closed, earned_reward, impression, paid;
    std::function<void(const std::string&message)> failed_to_load, failed_to_show;
  } events;
};

class AdvertSdk {
 public:
  virtual ~AdvertSdk() = default;

  /// `done` hears when the service is ready. Each call before that asks again.
  virtual void initialise(std::function<void()> done) = 0;
  /// Whether the game is paused while a full-screen advert shows, where the platform asks for that.
  virtual void set_pauses_game_during_adverts(bool pauses) = 0;
  virtual std::unique_ptr<SdkAdvert> create(AdFormat format, const std::string& unit, AdPosition position) = 0;
};

enum class ShowCompletion { skipped, completed, unknown };

/// Hears the second network. The placement names the advert that the news is about.
class NetworkListener {
 public:
  virtual ~NetworkListener() = default;

  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(std::string_view error, const std::string& message) = 0;
  virtual void OnAdLoaded(const std::string& placement) = 0;
  virtual void OnAdFailedToLoad(const std::string& placement, std::string_view error, const std::string& message) = 0;
  virtual void OnShowFailure(const std::string& placement, std::string_view error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placement) = 0;
  virtual void OnShowClick(const std::string& placement) = 0;
  virtual void OnShowComplete(const std::string& placement, ShowCompletion completion) = 0;
};

/// The second advert network. Its listener must outlive the news that it has asked for.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual bool is_initialized() const = 0;
  virtual bool is_supported() const = 0;
  virtual void initialize(const std::string& game_id, bool test_mode, NetworkListener& listener) = 0;
  virtual void load(const std::string& placement, NetworkListener& listener) = 0;
  virtual void show(const std::string& placement, NetworkListener& listener) = 0;

  virtual void load_banner(const std::string& placement, std::function<void()> loaded,
                           std::function<void(const std::string& message)> failed) = 0;
  virtual void show_banner(const std::string& placement, std::function<void()> clicked, std::function<void()> hidden,
                           std::function<void()> shown) = 0;
  /// Out of sight, but kept.
  virtual void hide_banner() = 0;
};

}  // namespace game
