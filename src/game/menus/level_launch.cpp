/*
 * Answers which levels may be played and starts them; start itself checks nothing, so callers ask
 * allows first.
 */
#include "game/menus/level_launch.h"

#include "game/ads/adverts.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/progress_store.h"

namespace game {

bool LevelLaunch::allows(int level) const {
  if (level < 1 || (has && !has(level))) return false;
  return level > last_locked_level || !is_level_locked(level);
}

int LevelLaunch::highest_open() const {
  // Scans from the top and stops at the first open level: with 1..4 and 7 open it gives 7, despite
  // the gap.
  for (int level = last_locked_level; level > 1; --level) {
    if (allows(level)) return level;
  }
  return 1;
}

AsyncLoad LevelLaunch::start(int level, bool with_interstitial) const {
  state().i_CurrentLevel = level;
  if (choose) choose(level);
  if (with_interstitial) adverts::show_interstitial();
  return scenes().load_async(gameplay_scene);
}

}  // namespace game
