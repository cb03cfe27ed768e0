#include "content/odd_jobs.h"

#include "content/campaigns/campaigns.h"
#include "content/screens/advert_screens.h"
#include "controllers/car/driver_controls.h"
#include "controllers/character/walker.h"
#include "game/core/game_controller.h"
#include "game/core/level_steps.h"

namespace content {
namespace {

/// Stands in for a scene of the front end: it plays the first level of the Bus Line that is not before the current one.
SceneRecipe straight_to_a_level(std::string name) {
  return {.name = std::move(name), .build = [] {
            const Campaign& campaign = campaigns().front();
            const auto* card =
                game::row_where(campaign.levels, [](const LevelCard& c) { return c.level >= game::current_level(); });
            campaign.choose(card ? card->level : 1);
            scenes().load(game::gameplay_scene);
          }};
}

}  // namespace

std::unique_ptr<Engine> launch_game(uint64_t seed) {
  game::state() = {};
  controllers::driver_controls() = {};
  controllers::walker_controls() = {};
  auto game = std::make_unique<Engine>(
      std::vector{straight_to_a_level("Menu"), straight_to_a_level("Selection"), gameplay_scene()}, seed);
  add_advert_manager();
  scenes().load(game::menu_scene);
  return game;
}

}  // namespace content
