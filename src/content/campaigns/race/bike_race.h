#pragma once

#include <vector>

#include "content/campaigns/campaigns.h"

namespace content {

/// The motorbike races, one round a circuit of each world, in the race scene: levels 25 (Town), 26 (Farm) and 27
/// (Harbour), each a campaign of its own under the one key "race".
std::vector<Campaign> bike_races();
/// The race scene, which the mode screen's bike branch loads: the race of the chosen level.
SceneRecipe bike_scene();

}  // namespace content
