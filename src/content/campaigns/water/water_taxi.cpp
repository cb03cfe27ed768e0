/*
 * Gathers the level lists of four families into one campaign record.
 */
#include "content/campaigns/water/water_taxi.h"

#include "content/campaigns/water/water_levels.h"

namespace content {

Campaign water() {
  using namespace water_taxi;
  // Static, so the captureless lambda below can use the list after this function returns.
  static const std::vector<FamilyLevel> levels =
      gather({boat_trip_levels, cannon_levels, jet_ski_levels, amphibious_levels});
  return {"water",          "Water Taxi",
          rickshaw_mode,    harbour_environment,
          cards_of(levels), [](Stage& stage, int level) { build_level_of(levels, stage, level); }};
}

}  // namespace content
