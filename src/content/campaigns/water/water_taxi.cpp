#include "content/campaigns/water/water_taxi.h"

#include <algorithm>

#include "content/campaigns/water/water_levels.h"

namespace content {

Campaign water() {
  static const std::vector<water_taxi::WaterLevel> levels = [] {
    std::vector<water_taxi::WaterLevel> all;
    for (auto family : {water_taxi::boat_trip_levels, water_taxi::cannon_levels, water_taxi::jet_ski_levels,
                        water_taxi::amphibious_levels}) {
      for (const water_taxi::WaterLevel& level : family()) all.push_back(level);
    }
    std::sort(all.begin(), all.end(), [](const water_taxi::WaterLevel& a, const water_taxi::WaterLevel& b) {
      return a.card.level < b.card.level;
    });
    return all;
  }();
  std::vector<LevelCard> cards;
  for (const water_taxi::WaterLevel& level : levels) cards.push_back(level.card);
  return {"water", "Water Taxi", rickshaw_mode, harbour_environment, cards, [](Stage& stage, int level) {
            game::row_where(levels, [level](const water_taxi::WaterLevel& row) {
              return row.card.level == level;
            })->build(stage, level);
          }};
}

}  // namespace content
