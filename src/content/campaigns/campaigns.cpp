/*
 * Holds the list of campaigns and builds the gameplay scene from the choice stored in the shared
 * `GameManager` record. `Campaign::choose` writes that choice and the scene reads it when it is
 * prepared and built, so choosing has to come first.
 */
#include "content/campaigns/campaigns.h"

#include "content/campaigns/bus/bus_line.h"
#include "content/campaigns/docks/dock_wars.h"
#include "content/campaigns/fares/fares.h"
#include "content/campaigns/free_drive.h"
#include "content/campaigns/fruit/fruit_run_levels.h"
#include "content/campaigns/icecream/ice_cream_round.h"
#include "content/campaigns/market/market_day.h"
#include "content/campaigns/race/bike_race.h"
#include "content/campaigns/site/building_site.h"
#include "content/campaigns/stage.h"
#include "content/campaigns/stunt/stunt_trail.h"
#include "content/campaigns/water/water_taxi.h"

namespace content {
namespace {

// Free drive is settled first and needs no campaign. In story mode, a missing campaign or level
// throws instead of giving an empty stage. `finish` comes after all the content has been added.
void build_gameplay() {
  const game::GameManager& record = game::state();
  Stage stage(world_of(record.environment));
  if (record.i_GameMode == game::free_drive_mode) {
    add_free_drive(stage);
  } else {
    const Campaign* campaign = campaign_for(record.mode, record.environment);
    if (!campaign || !campaign->card_of(record.i_CurrentLevel)) throw_missing("the chosen level");
    campaign->build(stage, record.i_CurrentLevel);
  }
  stage.finish();
}

}  // namespace

const LevelCard* Campaign::card_of(int level) const { return game::row_for_level(levels, level); }

void Campaign::choose(int level) const {
  game::GameManager& record = game::state();
  record.mode = mode;
  // Counted from zero, unlike the mode: `car_mode` is 3 and gives 2.
  record.carsno = mode - 1;
  record.vehicle_list = game::campaign_vehicles;
  record.environment = environment;
  record.i_CurrentLevel = level;
  record.i_GameMode = game::story_mode;
  // Cleared first, so that no countdown of a campaign chosen earlier remains. Level 1 goes to
  // element 0, and levels beyond the array are passed over.
  record.own_countdowns.fill(0);
  for (const LevelCard& card : levels) {
    if (card.level >= 1 && card.level <= game::GameManager::level_sets)
      record.own_countdowns[size_t(card.level - 1)] = card.countdown;
  }
}

const std::vector<Campaign>& campaigns() {
  // Built once, at the first call, and never changed after that, so pointers to its campaigns stay
  // valid.
  static const std::vector<Campaign> all = [] {
    std::vector<Campaign> all{bus_line(), fares(),      ice_cream_round(), fruit_run(), building_site(),
                              water(),    market_day(), docks(),           stunt()};
    for (Campaign& race : bike_races()) all.push_back(race);
    return all;
  }();
  return all;
}

const Campaign* campaign_for(int mode, int environment) {
  return game::row_where(campaigns(),
                         [=](const Campaign& c) { return c.mode == mode && c.environment == environment; });
}

// The recipe reads the record only when its functions run, so it can be made before a level is
// chosen.
SceneRecipe gameplay_scene() {
  return {.name = "Gameplay",
          .preparations = [] { return world_of(game::state().environment).preparations(); },
          .build = build_gameplay};
}

}  // namespace content
