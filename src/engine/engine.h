#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_loader.h"

namespace engine {

/// A running game without its window, picture and sound. It owns the services that components reach through
/// scene(), game_clock(), input() and the like. A Host must outlive it, and only one engine runs at a time.
class Engine {
 public:
  Engine(std::vector<SceneRecipe> scenes, uint64_t seed);
  ~Engine();

  /// Advances the game by one fixed frame.
  void run_frame();

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace engine
