/*
 * Keeps flags and coins as integers in the preference store, and writes the starting level locks
 * on the first run.
 */
#include "game/core/progress_store.h"

#include <limits>

#include "engine/store/preferences.h"

namespace game {

void PrefStoreX1::SetBool(std::string_view name, bool booleanValue) { preferences().set_int(name, booleanValue); }

bool PrefStoreX1::GetBool(std::string_view name, bool defaultValue) {
  return preferences().get_int(name, defaultValue) == 1;
}

namespace coins {

constexpr std::string_view key = "Dollars";

int balance() { return preferences().get_int(key); }

void earn(int amount) {
  // The sum is taken in 64 bits and capped at the largest int, since an overflow would spoil the
  // stored balance.
  preferences().set_int(key, int(std::min<int64_t>(int64_t{balance()} + amount, std::numeric_limits<int>::max())));
}

bool spend(int price) {
  if (balance() < price) return false;
  preferences().set_int(key, balance() - price);
  return true;
}

}  // namespace coins

void LockInApps::on_start() {
  // True means that the locks have been written; an absent key reads false and marks the first
  // run.
  if (PrefStoreX1::GetBool(AppConstants::IS_FIRST_TIME)) return;
  PrefStoreX1::SetBool(AppConstants::IS_FIRST_TIME, true);
  for (int level = 1; level <= AppConstants::locked_levels; ++level) {
    PrefStoreX1::SetBool(AppConstants::CHECK_LEVEL_LOCKED(level), level > 1);
  }
}

}  // namespace game
