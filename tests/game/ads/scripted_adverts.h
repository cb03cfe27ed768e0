/*
 * Stands in for two advert services in tests: calls are counted or recorded, and nothing is
 * answered until the test says so. An advert made through the SDK double enters a list shared with
 * it and leaves that list when destroyed, so a test can fetch the newest one of a format and
 * finish or fail its load. The network double keeps no adverts; a test reaches the code under test
 * through the listener passed last.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "game/ads/advert_services.h"

namespace game {

/// An advert whose news the test gives, when it likes.
class ScriptedAdvert final : public SdkAdvert {
 public:
  ScriptedAdvert(AdFormat format, std::string unit, std::shared_ptr<std::vector<ScriptedAdvert*>> live)
      : format(format), unit(std::move(unit)), live_(std::move(live)) {
    live_->push_back(this);
  }
  // The list holds plain pointers, so the entry has to go with the advert, or newest() would
  // return a dangling one.
  ~ScriptedAdvert() override { live_->erase(std::find(live_->begin(), live_->end(), this)); }

  void load() override { ++loads; }
  bool is_loaded() const override { return loaded; }
  void show() override { ++shows; }
  void hide() override { ++hides; }
  NativeContent native_content() const override { return {.headline = "Headline", .call_to_action = "Go"}; }
  void register_views(const std::vector<ObjectRef>& views) override { registered = views.size(); }

  /// As the service would, on a copy of the binding.
  static void tell(std::function<void()> event) {
    // The handler may replace the binding or destroy the advert that holds it; the copied function
    // stays alive until it returns.
    if (event) event();
  }
  void finish_loading() {
    // Set before the event, so a handler that asks is_loaded() gets true.
    loaded = true;
    tell(events.loaded);
  }
  void fail_to_load(const std::string& message = "No fill") {
    if (const auto event = events.failed_to_load) event(message);
  }

  const AdFormat format;
  const std::string unit;
  int loads = 0, shows = 0, hides = 0;
  size_t registered = 0;
  bool loaded = false;

 private:
  std::shared_ptr<std::vector<ScriptedAdvert*>> live_;
};

/// The mobile service, answering only when the test says so.
class ScriptedSdk final : public AdvertSdk {
 public:
  void initialise(std::function<void()> done) override { initialisations.push_back(std::move(done)); }
  void set_pauses_game_during_adverts(bool pauses) override { pauses_game = pauses; }
  std::unique_ptr<SdkAdvert> create(AdFormat format, const std::string& unit, AdPosition) override {
    ++created;
    return std::make_unique<ScriptedAdvert>(format, unit, live);
  }

  void complete_initialisation() {
    // The exchange empties the member first, so a callback that calls initialise() again adds to
    // the new list, not to the one being walked, and a second completion repeats nothing.
    for (const auto& done : std::exchange(initialisations, {})) done();
  }
  /// The newest live advert of that format; null when there is none.
  ScriptedAdvert* newest(AdFormat format) const {
    // Constructors append, so the search from the back meets the latest first.
    const auto found = std::find_if(live->rbegin(), live->rend(),
                                    [=](const ScriptedAdvert* advert) { return advert->format == format; });
    return found == live->rend() ? nullptr : *found;
  }

  std::vector<std::function<void()>> initialisations;
  // Shared with the adverts, so one that outlives the SDK can still take itself off the list.
  std::shared_ptr<std::vector<ScriptedAdvert*>> live = std::make_shared<std::vector<ScriptedAdvert*>>();
  int created = 0;
  bool pauses_game = false;
};

/// The second network, answering only when the test says so.
class ScriptedNetwork final : public AdNetwork {
 public:
  bool is_initialized() const override { return initialized; }
  bool is_supported() const override { return true; }
  void initialize(const std::string& game_id, bool test, NetworkListener& to) override {
    initialised_with = game_id;
    test_mode = test;
    listener = &to;
  }
  void load(const std::string& placement, NetworkListener& to) override {
    loads.push_back(placement);
    listener = &to;
  }
  void show(const std::string& placement, NetworkListener& to) override {
    shows.push_back(placement);
    listener = &to;
  }
  void load_banner(const std::string& placement, std::function<void()>,
                   std::function<void(const std::string&)>) override {
    loads.push_back(placement);
  }
  void show_banner(const std::string& placement, std::function<void()>, std::function<void()>,
                   std::function<void()>) override {
    shows.push_back(placement);
  }
  void hide_banner() override {}

  bool initialized = false, test_mode = false;
  std::string initialised_with;
  NetworkListener* listener = nullptr;
  std::vector<std::string> loads, shows;
};

}  // namespace game
