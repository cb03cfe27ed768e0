#include <map>

#include "engine/scene/component.h"
#include "playtest/commands/component_catalogue.h"
#include "playtest/commands/runs.h"

namespace playtest {
namespace {

/// How often the handlers and operations of each of the game's component classes ran in this process, or, for a
/// class that has none, how many were made.
Json runs_of_game_components() {
  Json runs = Json::object();
  for (const ComponentType* type : ComponentType::all()) {
    if (!type->name.starts_with("game::")) continue;
    runs[type->name] = type->runs > 0 ? type->runs : type->instances;
  }
  return runs;
}

}  // namespace

bool components(const Options& options) {
  const std::vector<LevelId> levels = shipped_levels();
  std::map<std::string, uint64_t> totals;
  bool all_well = true;
  run_in_parallel(
      levels.size() + 1,
      [&](size_t i) {
        Json result = i < levels.size() ? play_level(levels[i], options) : walk_screens(options);
        result["runs"] = runs_of_game_components();
        return result;
      },
      [&](size_t, const Json& result) {
        all_well &= !result.contains("crashed") && result.value("aborted_handlers", 0) == 0;
        for (const auto& [name, runs] : result["runs"].items()) totals[name] += runs.get<uint64_t>();
      });
  // Every class of the catalogue is printed, and any that it lacks, so that a new class is seen too.
  std::map<std::string, uint64_t> runs_by_name;
  for (std::string_view name : game_component_classes()) runs_by_name[std::string(name)] = 0;
  for (const auto& [name, runs] : totals) runs_by_name[name.substr(std::string_view("game::").size())] = runs;
  for (const auto& [name, runs] : runs_by_name) {
    print_line({{"name", name}, {"runs", runs}});
    all_well &= runs > 0;
  }
  return all_well;
}

}  // namespace playtest
