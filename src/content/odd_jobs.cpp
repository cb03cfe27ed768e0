#include "content/odd_jobs.h"

namespace content {

std::unique_ptr<engine::Engine> launch_game(uint64_t seed) {
  auto game =
      std::make_unique<engine::Engine>(std::vector<engine::SceneRecipe>{{.name = "Gameplay", .build = [] {}}}, seed);
  engine::scenes().load(0);
  return game;
}

}  // namespace content
