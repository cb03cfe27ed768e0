#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"

namespace game {
using namespace engine;

/// How the level panels of the selection scene start a level. Each panel holds one, filled by its scene.
struct LevelLaunch {
  /// Levels 1..12 have locks; later ones are bonus routes that are always open.
  static constexpr int last_locked_level = 12;

  /// Says whether the campaign has the level; left empty, every level from 1 on counts.
  std::function<bool(int level)> has;
  /// Makes the level the one that the gameplay scene plays; called right before the load.
  std::function<void(int level)> choose;

  /// The campaign has it and it is not locked. Level 0 and below never are.
  bool allows(int level) const;
  /// The highest level of 1..12 that `allows`; 1 when there is none.
  int highest_open() const;
  /// Records the level, asks for the interstitial if wanted and starts loading the gameplay scene.
  AsyncLoad start(int level, bool with_interstitial) const;
};

/// Shows or hides an object, and says what it did.
inline bool show_if(const ObjectRef& object, bool shown) {
  object->set_active(shown);
  return shown;
}

}  // namespace game
