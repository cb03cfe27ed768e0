#include "content/campaigns/stunt/stunt_course.h"
#include "content/campaigns/stunt/stunt_levels.h"

/// The first trails: boost and slow-motion pads, jumps, the airborne spin and the damage bar.
namespace content::stunt_trail {

std::vector<FamilyLevel> pad_levels() { return {}; }

}  // namespace content::stunt_trail
