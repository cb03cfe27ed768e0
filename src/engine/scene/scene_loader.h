#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/current.h"

namespace engine {

/// How one scene is made.
struct SceneRecipe {
  using Step = std::function<void()>;

  std::string name{};
  /// Lists the slow work that `build` would otherwise do (meshes, sounds), in steps that fill caches and touch no
  /// object. A load over several frames does one of them in each. May be empty.
  std::function<std::vector<Step>()> preparations{};
  /// Makes the objects, in an emptied scene.
  Step build{};
};

struct LoadProgress {
  float progress = 0;  ///< The share of the steps that have been done, 0..1.
  bool done = false;
};
using AsyncLoad = std::shared_ptr<const LoadProgress>;

/// Replaces the scene, always between two frames. A later request takes the place of one that is under way.
class SceneLoader : public Current<SceneLoader> {
 public:
  /// A recipe's place in the list is its build index.
  explicit SceneLoader(std::vector<SceneRecipe> recipes) : recipes_(std::move(recipes)) {}

  /// The next frame is the new scene's first.
  void load(int index);
  void load(std::string_view name) { load(index_of(name)); }
  /// The present scene runs on while the new one is prepared.
  AsyncLoad load_async(int index);
  AsyncLoad load_async(std::string_view name) { return load_async(index_of(name)); }

  /// -1 before the first load.
  int current_index() const { return current_index_; }
  /// How many scenes have been built so far.
  int loads() const { return loads_; }
  bool is_loading() const { return pending_.progress != nullptr; }

  /// Called by the engine before each frame.
  void advance();

 private:
  struct Request {
    int index = -1;
    std::vector<SceneRecipe::Step> steps{};
    size_t steps_done = 0;
    std::shared_ptr<LoadProgress> progress{};
  };

  int index_of(std::string_view name) const;

  std::vector<SceneRecipe> recipes_;
  Request pending_;
  int current_index_ = -1;
  int loads_ = 0;
};

inline SceneLoader& scenes() { return SceneLoader::current(); }

}  // namespace engine
