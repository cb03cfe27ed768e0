#pragma once

#include <algorithm>
#include <iterator>

#include "game/core/game_manager.h"

/// The steps that all missions share.
namespace game {

/// The level end step, for a level that has been won: shows level complete, unless the countdown got there first.
void end_level();
/// Shows the game-over dialog, unless the level has been won or has ended by time. A pause puts it off until Resume.
void lose_level();

/// Free drive has no countdown, whatever a step asks for.
inline bool countdown_runs() { return state().b_IsTimeEnable && state().i_GameMode == story_mode; }

/// Shows or hides the button of a spot that the walker stands in. There is no pausing while it shows.
void offer_button(Object& button, bool offered);

/// Makes the object's body kinematic, or free again.
void hold_body(Object& object);
void release_body(Object& object);
/// The same for a car, which also stops or starts answering to the player.
void freeze_vehicle(Object& vehicle);
void free_vehicle(Object& vehicle);

/// A fixed place within a parent, which a scene makes use of by choosing the parent.
struct LocalPose {
  Vec3 position;
  float yaw;

  void put(Object& object) const {
    object.set_local_position(position);
    object.set_local_euler({0, yaw, 0});
  }
};

/// The first row of a table for which `matches` holds; null when there is none.
template <class Table, class Matches>
auto* row_where(const Table& table, Matches matches) {
  const auto row = std::find_if(std::begin(table), std::end(table), matches);
  return row == std::end(table) ? nullptr : &*row;
}
template <class Table>
auto* row_for_level(const Table& table, int level = current_level()) {
  return row_where(table, [level](const auto& row) { return row.level == level; });
}
template <class Table>
auto* row_for_stage(const Table& table, int level = current_level(), int count = state().count) {
  return row_where(table, [=](const auto& row) { return row.level == level && row.count == count; });
}

}  // namespace game
