#include "content/campaigns/race/race_referee.h"

#include "engine/base/log.h"
#include "game/core/game_manager.h"
#include "game/opponents/bike_race.h"

namespace content::race {

bool RaceReferee::has_crossed_the_line(const Object& bike) const {
  const Vec3 offset = bike.position() - line;
  constexpr float half_road = 9;
  return glm::dot(offset, ahead) > 0 && glm::dot(offset, ahead) < 12 && std::abs(glm::dot(offset, across)) < half_road;
}

void RaceReferee::on_update() {
  // The player's way round, one checkpoint at a time.
  Racer& player = racers.front();
  if (!player.finished && next_checkpoint_ < int(checkpoints.size())) {
    const Object& checkpoint = *checkpoints[size_t(next_checkpoint_)];
    const bool is_finish = next_checkpoint_ + 1 == int(checkpoints.size());
    const bool reached = is_finish ? has_crossed_the_line(*player.bike)
                                   : flat_distance(player.bike->position(), checkpoint.position()) < checkpoint_reach;
    if (reached) {
      checkpoints[size_t(next_checkpoint_)]->set_active(false);
      if (++next_checkpoint_ < int(checkpoints.size())) {
        checkpoints[size_t(next_checkpoint_)]->set_active(true);
      } else {
        arrive(player);
      }
    }
  }
  for (Racer& racer : racers) {
    if (!racer.rider || racer.finished) continue;
    if (racer.rider->index != racer.last_index) {
      racer.last_index = racer.rider->index;
      ++racer.waypoints_passed;
    }
    if (racer.waypoints_passed >= waypoints_per_race && has_crossed_the_line(*racer.bike)) arrive(racer);
  }
}

void RaceReferee::arrive(Racer& racer) {
  racer.finished = true;
  const int place = arrivals_++;
  debug_log("{} finishes in place {}", racer.name, place + 1);
  if (place < game::Ranking_list::places) game::Ranking_list::NAMES_()[size_t(place)] = racer.name;
  // The board fills itself as it comes up, and then with each arrival.
  if (board_panel->active()) board->SetData();
  if (decided_) return;
  const bool is_player = !racer.rider;
  if (is_player || place + 1 == podium) {
    decided_ = true;
    const bool won = is_player && place < podium;
    (won ? game::state().gamewin : game::state().gameover) = true;
    decided();
    board_panel->set_active(true);
    call_after(board_seconds, won ? win : lose);
  }
}

}  // namespace content::race
