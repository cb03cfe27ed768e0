/*
 * Joins the level families into one campaign, whose cards and builder read the same list.
 */
#include "content/campaigns/stunt/stunt_trail.h"

#include "content/campaigns/stunt/stunt_levels.h"

namespace content {

Campaign stunt() {
  using namespace stunt_trail;
  // Static, so the builder lambda can still use it after the return.
  static const std::vector<FamilyLevel> levels = gather({pad_levels, hazard_levels});
  return {"stunt",          "Stunt Trail",    cycle_mode,
          farm_environment, cards_of(levels), [](Stage& stage, int level) { build_level_of(levels, stage, level); }};
}

}  // namespace content
