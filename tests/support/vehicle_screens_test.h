#pragma once

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/store/preferences.h"
#include "game/ads/adverts.h"
#include "support/touch_test.h"
#include "support/vehicle_screens.h"

namespace playtest {

/// Counts what the game asks of the advert manager.
class CountingAdverts final : public game::AdvertManager {
 public:
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowInterstitial() override { ++interstitials; }
  void RateUs() override {}
  void ShowRewarded(std::function<void(bool rewarded)> done) override { done(true); }

  int interstitials = 0;
};

/// One of the vehicle screens, opened on a store that is thrown away.
class VehicleScreensTest : public TouchTest {
 protected:
  /// Launches the game again on the same store.
  void open(VehicleScreen screen) {
    game.reset();
    // Online, so that the adverts that stand for the rewards have loaded a moment after the launch.
    machine.network = Reachability::local_network;
    game = launch_vehicle_screen(1, screen);
    hands = {};
  }
  /// Watches the advert that is showing to its end, as the player does for a reward.
  void watch_advert() {
    for (int frame = 0; frame < 90 && !can_press("CloseAdvertBtn"); ++frame) run_frame();
    ASSERT_TRUE(tap("CloseAdvertBtn"));
    for (int frame = 0; frame < 3; ++frame) run_frame();
  }

  static bool is_showing(std::string_view name) { return bool(find(name)); }

  /// Answers the page requests that are waiting, and lets the answers arrive.
  void answer_pages(bool came) {
    for (auto& done : std::exchange(machine.page_requests, {})) done(came);
    for (int frame = 0; frame < 2; ++frame) run_frame();
  }

  static int stored(std::string_view key) { return preferences().get_int(key); }
  static void store(std::string_view key, int value) { preferences().set_int(key, value); }
};

}  // namespace playtest
