#pragma once

#include <string>

#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "playtest/stopwatch.h"

/// Each command prints one JSON object a line, and returns whether all was well.
namespace playtest {

struct Options {
  std::string campaign;  ///< Empty for all.
  int level = 0;         ///< 0 for all.
  uint64_t seed = 1;
  game::SteeringMode steering = game::arrow_steering;
  bool idle = false;
  std::string shots;  ///< A folder; empty for no pictures.
  engine::Screen screen;
  int minutes = 10;
  Stopwatch since_launch;
};

bool list_levels(const Options& options);
bool win(const Options& options);
bool monkey(const Options& options);
bool bench(const Options& options);
bool screens(const Options& options);
bool components(const Options& options);
/// Loads a level of each campaign in turn, `level` times (200 by default), and fails if memory keeps growing.
bool loads(const Options& options);
/// A whole career through the menus, from an empty store; `campaign` plays only that one.
bool career(const Options& options);
/// Free drive in a world, then a look from each of its viewpoints; `level` chooses the world.
bool tour(const Options& options);

}  // namespace playtest
