#include "content/campaigns/docks/docks_levels.h"

namespace content::dock_wars {

std::vector<FamilyLevel> arena_levels() { return {}; }

}  // namespace content::dock_wars
