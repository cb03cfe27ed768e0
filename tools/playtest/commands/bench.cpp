/*
 * Measures one level played twice by the autopilot: first drawn, for the frame times and drawing
 * load, then undrawn, for the speed of the simulation alone. Both runs go through the same loop
 * and differ only in what follows each frame. The result rests on the drawn run.
 */
#include <sys/resource.h>

#include "engine/scene/dispatcher.h"
#include "engine/time/clock.h"
#include "engine/ui/painter.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/commands/commands.h"
#include "playtest/offscreen_display.h"
#include "playtest/parallel.h"
#include "playtest/session.h"

namespace playtest {
namespace {

/// Its route runs through the busiest streets.
constexpr std::pair<const char*, int> default_level{"bus", 14};

/// Plays the level to its end, calling `show` after each frame.
void play(Session& session, const std::function<void()>& show) {
  Autopilot autopilot;
  // Ends at the first open dialog, or after 600 seconds of game time if none comes.
  for (const double limit = game_clock().now() + 600; open_dialog().empty() && game_clock().now() < limit;) {
    // Once the level is decided the autopilot lets go, but frames still run until the dialog
    // opens.
    if (!is_decided()) autopilot.act(session.hands);
    session.run_frame();
    show();
  }
}

double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this peak in kilobytes.
  return double(usage.ru_maxrss) / 1024;
}

}  // namespace

bool bench(const Options& options) {
  const LevelId id = (options.campaign.empty() ? shipped_levels(default_level.first, default_level.second)
                                               : shipped_levels(options.campaign, options.level))
                         .front();
  OffscreenDisplay display({.shadows = true, .multisampled = false});
  Session session(options.seed, options.screen);
  const Stopwatch loading;
  session.open_level(id);
  const double load_ms = loading.milliseconds();
  display.draw(paint_interface());
  // Taken after the first draw, so it covers launch, loading and one painted frame.
  const double start_to_play = options.since_launch.seconds();

  std::vector<double> frame_ms;
  Renderer::Statistics most;
  Stopwatch frame;
  play(session, [&] {
    display.draw(paint_interface());
    // The exchange reads the stopwatch and restarts it at once, so each sample spans simulating
    // and drawing one frame.
    frame_ms.push_back(std::exchange(frame, {}).milliseconds());
    most.draw_calls = std::max(most.draw_calls, display.renderer().statistics().draw_calls);
    most.triangles = std::max(most.triangles, display.renderer().statistics().triangles);
  });
  std::sort(frame_ms.begin(), frame_ms.end());
  // Read before the restart, while the state is still that of the drawn run.
  const bool all_well = is_level_won() && dispatcher().aborted_handlers() == 0;

  session.restart();
  session.open_level(id);
  const Stopwatch headless;
  play(session, [] {});

  // With 1000 sorted frames the median is entry 500 and the p99 entry 990. The memory peak covers
  // both runs, being read last.
  print_line({{"campaign", id.campaign->key},
              {"level", id.level},
              {"frame_ms_median", rounded(frame_ms[frame_ms.size() / 2], 1)},
              {"frame_ms_p99", rounded(frame_ms[frame_ms.size() * 99 / 100], 1)},
              {"draw_calls", most.draw_calls},
              {"triangles", most.triangles},
              {"level_load_ms", rounded(load_ms, 0)},
              {"start_to_play_s", rounded(start_to_play)},
              {"peak_rss_mb", rounded(peak_megabytes(), 0)},
              {"sim_speed", rounded(game_clock().now() / headless.seconds(), 0)}});
  return all_well;
}

}  // namespace playtest
