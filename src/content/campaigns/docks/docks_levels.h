#pragma once

#include <vector>

#include "content/campaigns/level_families.h"
#include "content/campaigns/stage.h"

/// The levels of Dock Wars, by family. Each family keeps its own list in a file of its own, and the campaign puts the
/// lists together in level order.
namespace content::dock_wars {

/// Ramming duels in the pen behind its gate, against one car and then three: levels 1 and 7.
std::vector<FamilyLevel> duel_levels();
/// The arena: guns, homing missiles, pick-ups and enemy cars that come back: levels 2 and 9.
std::vector<FamilyLevel> arena_levels();
/// Soldiers among the containers, on foot and from the car: levels 3, 4, 5, 6 and 10.
std::vector<FamilyLevel> soldier_levels();
/// To the ferry with a car on the player's tail and others in the way: level 8.
std::vector<FamilyLevel> chase_levels();

}  // namespace content::dock_wars
