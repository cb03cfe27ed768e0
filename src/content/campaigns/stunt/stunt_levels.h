#pragma once

#include <vector>

#include "content/campaigns/level_families.h"
#include "content/campaigns/stage.h"

/// The levels of the Stunt Trail, by family. Each family keeps its own list in a file of its own, and the campaign
/// puts the lists together in level order.
namespace content::stunt_trail {

/// The first trails: boost and slow-motion pads, jumps, the airborne spin and the damage bar: levels 1 to 5.
std::vector<FamilyLevel> pad_levels();
/// The hazard trails: jacks, rakes, spinning drums, resets, the falling bridge and the gander: levels 6 to 10.
std::vector<FamilyLevel> hazard_levels();

}  // namespace content::stunt_trail
