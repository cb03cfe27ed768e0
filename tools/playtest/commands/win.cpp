/*
 * Has the autopilot play levels from start to end dialog and holds each run to a few rules: won,
 * not too fast, with time to spare, enough coins and a sound layout. `play` does the work for one
 * level and collects what broke a rule under `faults`, a key that is absent when nothing did;
 * `win` relies on that absence. When a folder for pictures is given, a `Photographer` watches the
 * same run after each frame. With `idle` nothing is touched until the end, and winning is then the
 * fault.
 */
#include <optional>

#include "content/campaigns/market/drag_cue.h"
#include "content/hud/widgets.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/game_controller.h"
#include "game/core/level_steps.h"
#include "game/core/progress_store.h"
#include "game/scenery/route_guide.h"
#include "playtest/album.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/commands/runs.h"
#include "playtest/layout_check.h"
#include "playtest/parallel.h"
#include "playtest/session.h"

namespace playtest {
namespace {

// What every level must keep to.
constexpr double shortest_win = 25, greatest_share_of_countdown = 0.7;
// The count is ten for each object tagged `point`, so a level needs at least 15 of them.
constexpr int least_coins = 150;

// In game seconds. A level that brings up no dialog by then is given up and, unless idle, counts
// as not won.
constexpr double longest_run = 600;

/// Takes a picture a moment after each new goal, camera or prompt, halfway through each drag, a moment after the level
/// is decided, and now and then on a long way.
class Photographer {
 public:
  Photographer(const std::string& folder, LevelId id)
      : album_(folder, formatted("{}_{:02}", id.campaign->key, id.level)) {}

  // Call it once after each frame. Each `exchange` stores the present value and compares the one
  // before, so a change is seen once. The exchanges stand first in their conditions, because they
  // must run even when the rest is false. One picture at most is pending: a later plan replaces an
  // earlier one, so within a frame the last condition that holds wins.
  void watch() {
    const double now = game_clock().now();
    const auto goal = first_live<game::Goal>();
    const auto prompt = first_live<content::ui::Prompt>();
    const bool is_cut_scene = std::exchange(camera_, Camera::main()) != Camera::main() && !goal;
    if (std::exchange(prompt_, prompt) != prompt && prompt && !game::state().gamewin) plan(now + 0.4, "prompt");
    if (std::exchange(goal_, goal) != goal && goal) plan(now + 3.5, formatted("stage{}", game::state().count));
    const float to_go =
        goal ? flat_distance(goal->object().position(), first_live<game::Player>()->object().position()) : 0;
    // Fires on crossing the line: from 12.4 to 11.9 it does, from 11.9 to 11.5 it doesn't. Without
    // a goal the distance is 0, so a goal that then appears close by doesn't count as an arrival.
    if (std::exchange(to_go_, to_go) > arriving_distance && goal && to_go <= arriving_distance) plan(now, "arriving");
    if (is_cut_scene) plan(now + 1.2, "scene");
    // What the level shows between its end and the dialog, such as a race's board of places.
    const bool decided = is_decided() || game::state().gamewin;
    if (!std::exchange(decided_, decided) && decided) plan(now + decided_look, "decided");
    const auto cue = live_drag_cue();
    if (std::exchange(cue_, cue) != cue && cue) plan(now + drag_halfway, "drag");
    if (now < due_) return;
    album_.take(caption_);
    // If nothing new is planned, the next picture follows in 18 seconds.
    due_ = now + 18;
    caption_ = "on_the_way";
  }

  void finish() {
    album_.take("end");
    album_.save_contact_sheet();
  }

 private:
  void plan(double time, std::string caption) {
    // The opening picture can't be replaced. Until it is taken, at 0.55 seconds, plans are
    // dropped, though the goal or prompt behind them is already remembered as seen.
    if (caption_ == "start") return;
    due_ = time;
    caption_ = std::move(caption);
  }

  static Ref<content::DragCue> live_drag_cue() {
    for (content::DragCue* cue : content::DragCue::all())
      if (cue->is_cue()) return *cue;
    return {};
  }

  static constexpr float arriving_distance = 12;
  /// After a drag's hint comes up, a thumb is about halfway from the handle to its place.
  static constexpr double drag_halfway = 0.95;
  static constexpr double decided_look = 2;

  Album album_;
  Ref<game::Goal> goal_;
  Ref<Camera> camera_;
  Ref<content::ui::Prompt> prompt_;
  Ref<content::DragCue> cue_;
  float to_go_ = 0;
  bool decided_ = false;
  double due_ = 0.55;
  std::string caption_ = "start";
};

Json play(LevelId id, const Options& options) {
  const Stopwatch wall;
  Session session(options.seed, options.screen);
  std::optional<Photographer> photographer;
  if (!options.shots.empty()) photographer.emplace(options.shots, id);
  session.open_level(id);
  // Counted before the first frame of play, while no coin has been picked up yet.
  const int coins_on_offer = int(scene().find_all_tagged("point").size()) * 10;

  Autopilot autopilot(options.steering);
  double counted_down = 0;
  std::optional<std::string> layout_fault;
  while (open_dialog().empty() && game_clock().now() < longest_run) {
    // Once the level is decided the autopilot lets go, but frames go on until the dialog opens.
    if (!options.idle && !is_decided()) autopilot.act(session.hands);
    session.run_frame();
    if (game::countdown_runs()) counted_down += game_clock().delta();
    if (photographer) photographer->watch();

    // Looks at one frame in 15 and keeps the first fault, so a lasting one is reported once.
    if (!layout_fault && !is_decided() && game_clock().frame() % 15 == 0) layout_fault = find_layout_fault();
  }
  // The end dialog brings a tip card, which a player closes to read the dialog.
  for (int frame = 0; frame < Clock::frames_per_second; ++frame) {
    const Control* close = showing_control("CloseAdvertBtn");
    // Holds on even frames only, so that the finger lifts in between and the touch can count as a
    // press.
    if (close && close->is_reachable() && frame % 2 == 0) session.hands.hold(close);
    session.run_frame();
  }
  if (photographer) photographer->finish();

  // A level without a countdown uses 0 of it and can't fail on time. With a countdown of 100
  // seconds, 75 used gives 0.75 and a fault, while 60 passes.
  const double countdown = game::GameController::countdown_of(id.level),
               used = countdown > 0 ? counted_down / countdown : 0;
  // The machine's warnings open the list, so a single warning is enough to fail the level.
  std::vector<std::string> faults = session.machine.warnings;
  // The two are equal in just the bad cases: won while idle, or not won while playing.
  if (is_level_won() == options.idle) faults.push_back(options.idle ? "won by doing nothing" : "not won");
  if (is_level_won() && game_clock().now() < shortest_win) faults.push_back("won too quickly");
  if (is_level_won() && used > greatest_share_of_countdown) faults.push_back("too little time to spare");
  if (layout_fault) faults.push_back(*layout_fault);
  if (coins_on_offer < least_coins) faults.push_back("too few coins");

  Json result{{"won", is_level_won()},
              {"game_seconds", rounded(game_clock().now(), 1)},
              {"countdown_used", rounded(used)},
              {"coins", game::coins::balance()},
              {"aborted_handlers", dispatcher().aborted_handlers()},
              {"state_hash", formatted("{:016x}", scene().state_hash())},
              {"wall_seconds", rounded(wall.seconds())}};
  if (!faults.empty()) result["faults"] = faults;
  return result;
}

Json name_of(LevelId id) { return {{"campaign", id.campaign->key}, {"level", id.level}}; }

}  // namespace

Json play_level(LevelId id, const Options& options) { return play(id, options); }

bool list_levels(const Options&) {
  for (const LevelId id : shipped_levels()) print_line(name_of(id));
  return true;
}

bool win(const Options& options) {
  const std::vector<LevelId> levels = shipped_levels(options.campaign, options.level);
  bool all_well = true;
  run_in_parallel(
      levels.size(), [&](size_t i) { return play(levels[i], options); },
      [&](size_t i, const Json& result) {
        all_well &= !result.contains("faults") && !result.contains("crashed");
        Json line = name_of(levels[i]);
        line.update(result);
        print_line(line);
      });
  return all_well;
}

}  // namespace playtest
