#pragma once

#include <memory>

#include "content/campaigns/campaigns.h"
#include "engine/base/headless_host.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "playtest/hands.h"

namespace playtest {

struct LevelId {
  const content::Campaign* campaign;
  int level;
};

/// Every shipped level, or those of one campaign, or one. Throws std::runtime_error for what does not exist.
std::vector<LevelId> shipped_levels(const std::string& campaign = "", int level = 0);

/// The real game without a window, on a store that is thrown away.
class Session {
 public:
  explicit Session(uint64_t seed, const Screen& screen = {});

  void close() { game_.reset(); }
  /// Closes the game and launches it again on the same store.
  void restart();
  /// Goes straight to a level, as if it had been chosen in the menus, and runs its first frame.
  void open_level(LevelId id);
  void open_free_drive(LevelId after);

  void run_frame();
  void run_seconds(float seconds);

  HeadlessHost machine;
  Hands hands;

 private:
  uint64_t seed_;
  Screen screen_;
  std::unique_ptr<Engine> game_;
};

/// The dialog that has slid in and stopped the game; empty when there is none.
std::string_view open_dialog();
bool is_level_won();
/// An end dialog is on its way, or there.
bool is_decided();

}  // namespace playtest
