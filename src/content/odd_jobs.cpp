/*
 * Clears the state that outlives an engine, then builds one with its scenes and asks for the menu.
 */
#include "content/odd_jobs.h"

#include "content/campaigns/campaigns.h"
#include "content/campaigns/race/bike_race.h"
#include "content/screens/advert_screens.h"
#include "content/screens/front_end.h"
#include "controllers/car/driver_controls.h"
#include "controllers/character/walker.h"
#include "game/core/game_controller.h"
#include "game/core/level_steps.h"

namespace content {

std::unique_ptr<Engine> launch_game(uint64_t seed) {
  game::state() = {};
  controllers::driver_controls() = {};
  controllers::walker_controls() = {};
  auto game =
      std::make_unique<Engine>(std::vector{menu_scene(), selection_scene(), gameplay_scene(), bike_scene()}, seed);
  // Comes after the engine, since it spawns objects, and before the load, which they are marked to
  // survive.
  add_advert_manager();
  scenes().load(game::menu_scene);
  return game;
}

}  // namespace content
