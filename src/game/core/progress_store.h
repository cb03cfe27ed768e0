#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// Booleans in the preference store: true is 1, and anything else reads as false.
struct PrefStoreX1 {
  static void SetBool(std::string_view name, bool booleanValue);
  static bool GetBool(std::string_view name, bool defaultValue = false);
};

struct AppConstants {
  static constexpr int locked_levels = 30;
  static constexpr std::string_view IS_FIRST_TIME = "first_time_lock_items";

  /// The key of a level's lock. An absent key means unlocked.
  static std::string CHECK_LEVEL_LOCKED(int level) { return "LEVEL_" + std::to_string(level) + "_LOCKED"; }
};

inline bool is_level_locked(int level) { return PrefStoreX1::GetBool(AppConstants::CHECK_LEVEL_LOCKED(level)); }

/// The coin balance, which is kept between runs.
namespace coins {
int balance();
void earn(int amount);
/// Pays if the balance is at least the price, and says whether it did.
bool spend(int price);
}  // namespace coins

/// On the first run, locks every level but the first.
class LockInApps final : public Behaviour {
 public:
  void on_start() override;
};

/// Marks a level's object set; it has no behaviour.
class LevelHandler final : public Behaviour {};

}  // namespace game
