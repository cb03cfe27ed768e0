#pragma once

#include <set>
#include <string_view>

namespace platform {

/// Passes a computer's keys on to the game, where two of them may stand for the same thing.
class StandInKeys {
 public:
  /// A key is named for its place on a US keyboard: "Left", "A", "Space". Says whether the game has a use for it.
  bool report(std::string_view name, bool down);
  /// Lifts every key and finger.
  void lose_focus();

 private:
  std::set<std::string_view> held_;
};

}  // namespace platform
