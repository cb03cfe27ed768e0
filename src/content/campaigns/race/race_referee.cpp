/*
 * Runs the race in two phases that on_update switches on racing_: the lights first, then the
 * tracking of progress. The player, who must be first in racers, advances by checkpoints and the
 * riders by counted waypoints, and both end in arrive, which hands out places from the shared
 * arrivals_ counter and decides the race once. go gives the bikes their riders and starts the
 * race, and again undoes all of that and returns to the lights.
 */
#include "content/campaigns/race/race_referee.h"

#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "engine/ui/text_mesh.h"
#include "game/core/game_manager.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"
#include "game/opponents/bike_race.h"

namespace content::race {

// The line is a box, not a plane, so a fast bike cannot skip it between two frames: 5 metres past
// and 3 to the side counts, 13 past does not.
bool RaceReferee::has_crossed_the_line(const Object& bike) const {
  const Vec3 offset = bike.position() - line;
  constexpr float half_road = 9, just_past = 12;
  const float past = glm::dot(offset, ahead);
  return past > 0 && past < just_past && std::abs(glm::dot(offset, across)) < half_road;
}

void RaceReferee::on_update() {
  if (!racing_) return run_the_lights();
  // The player's way round, one checkpoint at a time.
  Racer& player = racers.front();
  if (!player.finished && next_checkpoint_ < int(checkpoints.size())) {
    const Object& checkpoint = *checkpoints[size_t(next_checkpoint_)];
    // The finish goes by the line, as for the riders, so that both are placed by the same test;
    // the other checkpoints go by distance alone.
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
    // Counts changes of index, not its value, so the count keeps growing if the index starts over.
    if (racer.rider->index != racer.last_index) {
      racer.last_index = racer.rider->index;
      ++racer.waypoints_passed;
    }
    // The count is needed too, since a bike may be just past the line without having ridden the
    // circuit.
    if (racer.waypoints_passed >= waypoints_per_race && has_crossed_the_line(*racer.bike)) arrive(racer);
    marshal(racer);
  }
}

// Each racer has its own timer. The lane must hold at least one point, as it is indexed and its
// size divides.
void RaceReferee::marshal(Racer& racer) {
  racer.marshal_seconds += game_clock().delta();
  if (racer.marshal_seconds < marshal_every) return;
  racer.marshal_seconds = 0;
  Object& bike = *racer.bike;
  size_t nearest = 0;
  for (size_t i = 1; i < lane.size(); ++i) {
    if (flat_distance(lane[i], bike.position()) < flat_distance(lane[nearest], bike.position())) nearest = i;
  }
  const bool strayed = flat_distance(lane[nearest], bike.position()) > off_the_circuit;
  const bool stands = flat_distance(racer.last_seen, bike.position()) < 1;
  racer.last_seen = bike.position();
  if (!strayed && !stands) return;
  // Back on the circuit a little way on, facing along it, as a marshal would put it.
  const size_t on = (nearest + 3) % lane.size();
  bike.set_position(lane[on]);
  // Indices wrap at the end of the lane: with 100 points and the nearest at 98, the bike goes to
  // point 1 and faces point 2.
  bike.set_rotation(from_euler({0, heading_of(lane[(on + 1) % lane.size()] - lane[on]), 0}));
  bike.get<Rigidbody>().set_velocity(Vec3{0});
  // The next look then measures from the new place; from the old one, a bike stuck here would seem
  // to have moved.
  racer.last_seen = lane[on];
  debug_log("A marshal puts {} back on the circuit", racer.name);
}

void RaceReferee::run_the_lights() {
  // Continue gives the countdown more time, but a race has none.
  if (game::state().b_IsTimeEnable && lights_on_ >= 0) {
    game::state().b_IsTimeEnable = false;
    game::hud::show_clock(false);
  }
  if (lights_on_ < 0) {
    if (title_card->active() && !title_card->collapsed()) return;
    lights_on_ = 0;
    lights->set_local_scale(1);
  }
  lights_on_ += game_clock().delta();
  const int left = int(lights_seconds - lights_on_) + 1;
  lights->child("Text").get<TextMesh>().text = left > 0 ? "Get ready: " + std::to_string(left) : "GO!";
  // Tried each frame until the waypoints are all there, so the start can come later than the text.
  if (left <= 0 && waypoints->children().size() == size_t(waypoints_per_race)) go();
}

void RaceReferee::go() {
  racing_ = true;
  // Filled only on the first start, or a rerun would add each waypoint twice.
  if (points->AI_points_give.empty()) {
    for (Object* point : waypoints->children()) points->AI_points_give.push_back(*point);
  }
  points->set_enabled(true);
  // Both kinds of rider, turn about.
  int kind = 0;
  for (Racer& racer : racers) {
    if (!racer.is_rider) continue;
    // The first rider gets bikeAI1, the second bikeAIv2, the third bikeAI1 again.
    racer.rider = kind++ % 2 ? Ref<game::RaceRider>(racer.bike->add<game::bikeAIv2>())
                             : Ref<game::RaceRider>(racer.bike->add<game::bikeAI1>());
  }
  game::release_body(*racers.front().bike);
  checkpoints.front()->set_active(true);
  call_after(go_seconds, [lights = lights] { lights->set_local_scale(0); });
}

void RaceReferee::arrive(Racer& racer) {
  racer.finished = true;
  // Places count from 0 here, so the third home has place 2.
  const int place = arrivals_++;
  debug_log("{} finishes in place {}", racer.name, place + 1);
  if (place < game::Ranking_list::places) game::Ranking_list::NAMES_()[size_t(place)] = racer.name;
  // The board fills itself as it comes up, and then with each arrival.
  const bool is_player = !racer.is_rider;
  if (is_player) {
    mark_player(place);
    still_riding(0);
  }
  if (board_panel->active()) board->SetData();
  // Later arrivals still take a place and reach the board, but cannot change the result.
  if (decided_) return;
  // A rider with place 2 makes 3, the podium, and the player loses; the player with place 2 wins.
  if (is_player || place + 1 == podium) {
    decided_ = true;
    const bool won = is_player && place < podium;
    (won ? game::state().gamewin : game::state().gameover) = true;
    decided();
    board_panel->set_active(true);
    if (!is_player) still_riding(player_standing());
    call_after(board_seconds, [this, end = won ? win : lose] {
      place_board(true);
      end();
    });
  }
}

// Sets the player's checkpoints against the riders' waypoints. With three riders home and another
// at 7 to the player's 6, the player is fifth; a tie at 6 leaves the player ahead.
int RaceReferee::player_standing() const {
  const int passed = next_checkpoint_;
  return 1 + int(std::count_if(racers.begin(), racers.end(), [passed](const Racer& racer) {
           return racer.is_rider && (racer.finished || racer.waypoints_passed > passed);
         }));
}

void RaceReferee::again() {
  for (Racer& racer : racers) {
    // Must come before the reset below, which drops the only reference to the rider kept here; go
    // adds a new one.
    if (racer.rider) racer.rider->remove();
    // Keeps the four fields named and returns the rest, such as the waypoint count and finished,
    // to their defaults.
    racer = {racer.bike, racer.name, racer.grid, racer.is_rider};
    racer.bike->set_position(racer.grid.position);
    racer.bike->set_rotation(from_euler({0, racer.grid.heading, 0}));
    auto& bike = racer.bike->get<controllers::Bike>();
    bike.throttle = bike.steering = 0;
    racer.bike->get<Rigidbody>().set_velocity(Vec3{0});
  }
  game::hold_body(*racers.front().bike);
  for (const ObjectRef& checkpoint : checkpoints) checkpoint->set_active(false);
  game::Ranking_list::NAMES_() = {};
  board_panel->set_active(false);
  place_board(false);
  mark_player(-1);
  still_riding(0);
  next_checkpoint_ = arrivals_ = 0;
  racing_ = decided_ = false;
  // Zero, not below it, so the lights start at once without waiting for the title card.
  lights_on_ = 0;
  lights->set_local_scale(1);
  resumed();
}

}  // namespace content::race
