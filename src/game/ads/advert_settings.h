#pragma once

#include <string>
#include <vector>

namespace game {

/// Every identifier and address that the game uses, in one place. The values are placeholders: a release fills in its
/// own. The addresses lie under example.org, so that no build reaches a real service by accident.
struct AdvertSettings {
  // Units of the mobile advertising service, per format.
  std::string banner_id = "example-banner-unit";
  std::string custom_banner_id = "example-banner-unit";
  /// Tried in order, by the waterfall; only the first three are ever used.
  std::vector<std::string> interstitial_ids{"example-interstitial-unit-1", "example-interstitial-unit-2",
                                            "example-interstitial-unit-3"};
  std::string rewarded_video_id = "example-rewarded-unit";
  std::string rewarded_interstitial_id = "example-rewarded-interstitial-unit";
  std::string app_open_id = "example-app-open-unit";
  std::string native_id = "example-native-unit";
  std::string package_name = "org.example.oddjobs";

  // The second network, which stands in when no interstitial is loaded.
  std::string android_game_id = "0000000";
  std::string ios_game_id = "0000001";
  bool test_mode = true;
  std::string android_banner_id = "Banner_Android", ios_banner_id = "Banner_iOS";
  std::string android_interstitial_id = "Interstitial_Android", ios_interstitial_id = "Interstitial_iOS";
  std::string android_rewarded_id = "Rewarded_Android", ios_rewarded_id = "Rewarded_iOS";

  // Links.
  /// The application's identifier in the store.
  std::string application_id = "org.example.oddjobs";
  /// The rating link is this, then "store/apps/details?id=", then the application's identifier.
  std::string store_host = "https://store.example.org/";
  /// The maker's account in the store, whose page lists its other games.
  std::string developer_account = "odd-jobs-games";
  std::string privacy_link = "https://example.org/privacy";
  /// A small page whose arrival proves that the device is online.
  std::string probe_page = "https://example.org/generate_204";

  /// The store's details page of this application.
  std::string rating_link() const { return store_host + "store/apps/details?id=" + application_id; }
  std::string more_games_link() const { return store_host + "store/apps/developer?id=" + developer_account + "&hl=en"; }
};

/// The settings of this build.
inline const AdvertSettings& settings() {
  static const AdvertSettings these;
  return these;
}

}  // namespace game
