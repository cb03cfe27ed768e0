#include "content/campaigns/docks/docks_levels.h"

namespace content::dock_wars {

std::vector<FamilyLevel> duel_levels() { return {}; }

}  // namespace content::dock_wars
