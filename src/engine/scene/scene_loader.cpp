/*
 * Turns load requests into scene changes that happen between frames. load() and load_async() just
 * note a request; each call of advance() then does one preparation step, and once none are left, a
 * further call unloads the present scene and builds the new one.
 */
#include "engine/scene/scene_loader.h"

#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"

namespace engine {

void SceneLoader::load(int index) {
  if (index < 0 || index >= int(recipes_.size())) throw_missing("scene " + std::to_string(index));
  pending_ = {.index = index, .progress = std::make_shared<LoadProgress>()};
}

AsyncLoad SceneLoader::load_async(int index) {
  load(index);
  if (const auto& preparations = recipes_[size_t(index)].preparations) pending_.steps = preparations();
  return pending_.progress;
}

void SceneLoader::advance() {
  if (!is_loading()) return;
  if (pending_.steps_done < pending_.steps.size()) {
    pending_.steps[pending_.steps_done++]();
    // The added one stands for the build: three steps read as 0.25, 0.5 and 0.75.
    pending_.progress->progress = float(pending_.steps_done) / float(pending_.steps.size() + 1);
    return;
  }
  // The request is taken out first, so that a load asked for during the build is kept as a new
  // one.
  const Request request = std::exchange(pending_, {});
  const SceneRecipe& recipe = recipes_[size_t(request.index)];
  scene().unload();
  current_index_ = request.index;
  ++loads_;
  dispatcher().run("Building the scene \"" + recipe.name + "\"", recipe.build);
  *request.progress = {.progress = 1, .done = true};
}

int SceneLoader::index_of(std::string_view name) const {
  for (size_t i = 0; i < recipes_.size(); ++i) {
    if (recipes_[i].name == name) return int(i);
  }
  throw_missing("the scene \"" + std::string(name) + "\"");
}

}  // namespace engine
