/*
 * Joins four level families into one list that feeds both the cards and the builder.
 */
#include "content/campaigns/docks/dock_wars.h"

#include "content/campaigns/docks/docks_levels.h"

namespace content {

Campaign docks() {
  using namespace dock_wars;
  // Static, so the captureless lambda can still read it after this function returns.
  static const std::vector<FamilyLevel> levels = gather({duel_levels, arena_levels, soldier_levels, chase_levels});
  return {"docks",          "Dock Wars",
          car_mode,         harbour_environment,
          cards_of(levels), [](Stage& stage, int level) { build_level_of(levels, stage, level); }};
}

}  // namespace content
