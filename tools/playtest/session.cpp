/*
 * Runs the game frame by frame, with the hands' input going in ahead of each frame. Levels are
 * opened by choosing them and loading their scene, and the free functions read from the game's
 * state how a level stands.
 */
#include "playtest/session.h"

#include "content/odd_jobs.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/game_controller.h"

namespace playtest {

std::vector<LevelId> shipped_levels(const std::string& campaign, int level) {
  std::vector<LevelId> levels;
  for (const content::Campaign& each : content::campaigns()) {
    for (const content::LevelCard& card : each.levels) {
      // An empty campaign and level 0 each match everything, so a level alone picks it from every
      // campaign that has it.
      if ((campaign.empty() || campaign == each.key) && (level == 0 || level == card.level))
        levels.push_back({&each, card.level});
    }
  }
  if (levels.empty()) throw std::runtime_error("There is no such level; `playtest levels` lists them.");
  return levels;
}

Session::Session(uint64_t seed, const Screen& screen) : seed_(seed), screen_(screen) {
  // A phone that is online, as most are: its adverts come from the service rather than the fallback.
  machine.network = Reachability::local_network;
  restart();
}

void Session::restart() {
  // The old game must be gone before the next is launched; assigning alone would destroy it only
  // afterwards. Fingers still down are forgotten with it.
  close();
  game_ = content::launch_game(seed_);
  hands = {};
  input().set_screen(screen_);
}

void Session::open_level(LevelId id) {
  id.campaign->choose(id.level);
  scenes().load(id.campaign->scene);
  run_frame();
}

void Session::open_free_drive(LevelId after) {
  after.campaign->choose(after.level);
  game::state().i_GameMode = game::free_drive_mode;
  scenes().load(game::gameplay_scene);
  run_frame();
}

void Session::run_frame() {
  // Reported first, so that this frame already sees the touches.
  hands.report();
  game_->run_frame();
}

void Session::run_seconds(float seconds) {
  for (int frame = 0; frame < int(seconds * Clock::frames_per_second); ++frame) run_frame();
}

std::string_view open_dialog() {
  // While game time runs no dialog counts as open, even one in its place.
  if (game_clock().time_scale() > 0) return {};
  for (const char* name : {"LevelCompleteDialog", "GameCompleteDialog", "TimeOverDialog", "GameOverDialog",
                           "LevelOverDialog", "PauseDialog"}) {
    // A dialog rests at its local origin, so one still sliding does not count yet.
    if (const ObjectRef dialog = find(name); dialog && dialog->local_position() == Vec3{0}) return name;
  }
  return {};
}

bool is_decided() { return game::level_controller().win || game::state().gameover || game::state().time; }

// Matches LevelCompleteDialog and GameCompleteDialog. It turns true later than is_decided(), once
// the dialog has arrived.
bool is_level_won() { return open_dialog().ends_with("CompleteDialog"); }

}  // namespace playtest
