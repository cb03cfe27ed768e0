#pragma once

#include <string_view>
#include <vector>

#include "content/worlds/world.h"

namespace content {

class Stage;

/// The values of GameManager::mode and GameManager::environment.
enum Mode { bike_mode = 1, cycle_mode, car_mode, rickshaw_mode };
enum Environment { town_environment = 1, farm_environment, harbour_environment };

struct LevelCard {
  int level;
  std::string_view title;
  Pose scene_of_action;  ///< A spot that is typical of the level, for its picture.
  float countdown = 0;   ///< Seconds, where the level has its own; otherwise the game's for its number.
};

struct Campaign {
  std::string_view key;  ///< For tools.
  std::string_view title;
  Mode mode;
  Environment environment;
  std::vector<LevelCard> levels;  ///< In rising order.
  /// Adds one of its levels to the stage.
  void (*build)(Stage& stage, int level);
  int scene = 2;  ///< The build index of the scene that plays its levels.

  /// Null for a level that it does not have.
  const LevelCard* card_of(int level) const;
  /// Makes a level of it the one that the gameplay scene plays, as the selection screens do.
  void choose(int level) const;
};

const std::vector<Campaign>& campaigns();
/// Null when there is none for that choice.
const Campaign* campaign_for(int mode, int environment);

/// The gameplay scene: free drive, or the chosen level of the chosen campaign.
SceneRecipe gameplay_scene();

}  // namespace content
