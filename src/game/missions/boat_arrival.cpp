/*
 * Measures the distance between two objects at every update and, the first time it is within the
 * level's limit, holds both bodies and records the win. The fade begun there leads on to
 * hand_over, fade_ended and wait.
 */
#include "game/missions/boat_arrival.h"

#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/level_steps.h"
#include "game/vehicles/ship_controls.h"

namespace game {
namespace {

struct Arrival {
  int level;
  float distance;
};
constexpr Arrival arrivals[] = {{1, 30}, {6, 45}, {9, 55}};

}  // namespace

std::optional<float> echeckingdistanc::arrival_distance(int level) {
  const Arrival* row = row_for_level(arrivals, level);
  return row ? std::optional(row->distance) : std::nullopt;
}

void echeckingdistanc::on_update() {
  zDist = glm::distance(player->position(), object().position());
  const std::optional<float> within = arrival_distance(current_level());
  // A level without a row has no limit and never gets past this line; at level 6 exactly 45
  // already counts.
  if (check || !within || zDist > *within) return;
  check = true;
  hold_body(*player);
  hold_body(*ship[0]);
  state().gamewin = true;
  state().timer += bonus_seconds;
  fadeOut();
}

void echeckingdistanc::hand_over() { find("GamePlay")->get<controlshide>().shipcontrols(); }

void echeckingdistanc::wait() { end_level(); }

}  // namespace game
