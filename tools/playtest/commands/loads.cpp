#include <unistd.h>

#include <fstream>

#include "engine/scene/dispatcher.h"
#include "engine/ui/painter.h"
#include "playtest/commands/commands.h"
#include "playtest/offscreen_display.h"
#include "playtest/parallel.h"
#include "playtest/session.h"

namespace playtest {
namespace {

/// What the process holds in memory now, in megabytes.
double resident_megabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// After a first round, in which each kind of scene has been seen once, memory may grow by this much at most.
constexpr double allowed_growth_mb = 24;

}  // namespace

bool loads(const Options& options) {
  // The first level of each campaign, in turn, each drawn for a moment.
  std::vector<LevelId> levels;
  for (const LevelId id : shipped_levels(options.campaign))
    if (levels.empty() || levels.back().campaign != id.campaign) levels.push_back(id);
  OffscreenDisplay display({.shadows = true, .multisampled = false});
  Session session(options.seed, options.screen);
  double after_first_round = 0, most = 0;
  const int count = options.level > 0 ? options.level : 200;
  for (int load = 1; load <= count; ++load) {
    session.open_level(levels[size_t(load - 1) % levels.size()]);
    for (int frame = 0; frame < 3; ++frame) {
      session.run_frame();
      display.draw(paint_interface());
    }
    const double now = resident_megabytes();
    most = std::max(most, now);
    if (load == int(levels.size())) after_first_round = now;
  }
  const double last = resident_megabytes();
  print_line({{"loads", count},
              {"rss_mb_after_first_round", rounded(after_first_round, 0)},
              {"rss_mb_most", rounded(most, 0)},
              {"rss_mb_last", rounded(last, 0)},
              {"aborted_handlers", dispatcher().aborted_handlers()}});
  return most - after_first_round <= allowed_growth_mb && dispatcher().aborted_handlers() == 0;
}

}  // namespace playtest
