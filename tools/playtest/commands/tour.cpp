/*
 * Tries out one world in four stages that share a session: two timed loads, a free drive with each
 * frame drawn, a look from fixed viewpoints, and a minute without drawing. Times, draw calls and
 * memory are printed as JSON lines for comparison and never fail the command; only aborted
 * handlers do. The stages depend on their order, as the viewpoints and the last minute use the
 * scene that the second load left.
 */
#include <sys/resource.h>

#include "content/campaigns/campaigns.h"
#include "content/worlds/skies.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/painter.h"
#include "game/core/game_controller.h"
#include "game/core/player.h"
#include "game/scenery/weather.h"
#include "playtest/commands/commands.h"
#include "playtest/hands.h"
#include "playtest/offscreen_display.h"
#include "playtest/parallel.h"
#include "playtest/session.h"

namespace playtest {
namespace {

// Eye and target are points in the world, with y as the height. The name goes into the picture's
// file name, so two views of one world must not share it, or the later picture takes the place of
// the earlier.
struct View {
  const char* name;
  Vec3 eye, target;
};

/// Places of each world worth a look: from the road and from above.
const std::vector<View>& views_of(int environment) {
  static const std::vector<View> town{
      {"market_street", {0, 3, -120}, {0, 2, -60}},
      {"above", {-120, 90, -260}, {0, 0, 0}},
      {"promenade", {48, 3, -201}, {26, 1.5f, -195}},
      {"promenade_east", {140, 3, -201}, {170, 1.5f, -195}},
      {"motor_works", {62, 2.2f, -93}, {46, 1.5f, -102}},
      {"square", {-22, 3, 4}, {-34, 0.5f, 26}},
      {"lake", {-20, 6, -199}, {0, 0, -320}},
  };
  static const std::vector<View> farm{
      {"orchard_lane", {-128, 2.6f, 103}, {-165, 1.5f, 80}},
      {"orchards_above", {-120, 55, 175}, {-145, 0, 95}},
      {"village_street", {40, 2.6f, 36}, {110, 3, 62}},
      {"village_above", {30, 65, -5}, {115, 0, 85}},
      {"bridge_lane", {23, 2.4f, 14}, {18, 0.5f, -45}},
      {"river_above", {-40, 42, 25}, {20, -1, -30}},
      {"mill_and_fields", {-60, 6, -5}, {-25, 2, 10}},
      {"quarry_lane", {-160, 3, -114}, {-150, 1, -175}},
      {"works_above", {-20, 75, -80}, {20, 0, -165}},
      {"building_site", {60, 3, -116}, {80, 2, -170}},
      {"windmill", {-5, 3, 206}, {-40, 9, 185}},
      {"pastures", {165, 4, -40}, {165, 0, -90}},
      {"whole_farm", {0, 240, -330}, {0, 0, -10}},
  };
  static const std::vector<View> harbour{
      {"quay_street", {-140, 2.6f, -8}, {-60, 2, -2}},
      {"quay_above", {-60, 55, -60}, {-10, 0, 20}},
      {"north_pier", {0, 2.4f, 20}, {0, 1, 100}},
      {"docks_above", {40, 60, -100}, {100, 0, -30}},
      {"crane_quay", {60, 2.6f, 0}, {120, 8, 8}},
      {"market_hall_door", {0, 2.4f, -80}, {0, 3, -104}},
      {"market_hall_inside", {-36, 3, -108}, {10, 1, -160}},
      {"lighthouse_lane", {190, 2.6f, 40}, {200, 10, 130}},
      {"pen_gate", {138, 3, -70}, {170, 2, -63}},
      {"pen_above", {150, 45, -120}, {198, 0, -63}},
      {"beach", {-150, 3, -14}, {-220, 0, 10}},
      {"islands", {-40, 14, 20}, {-40, 0, 180}},
      {"quay_from_the_sea", {-60, 4, 45}, {-80, 0, 5}},
      {"whole_harbour", {40, 190, 260}, {0, 0, -30}},
  };
  // 3 is the harbour and 2 the farm; any other number gets the views of the town.
  return environment == 3 ? harbour : environment == 2 ? farm : town;
}

// Linux gives `ru_maxrss` in kilobytes, hence a single division. It is the highest value since the
// process began and never falls, so it covers the loads and the drawing too.
double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024;
}

// Needs a loaded scene with a skybox and a World object. The skies are indexed by 2 * night +
// rain: dry day 0, rainy day 1, dry night 2, rainy night 3. A change in the order of that list
// changes what is shown here.
void set_weather(bool night, bool rain) {
  const auto& skies = content::skies();
  first_live<Skybox>()->set_sky(skies[size_t(2 * night + rain)], 0);
  auto& cycle = find("World")->get<game::daynightrain>();
  // The cycle is switched off and stays off for the rest of the tour, so that it doesn't change
  // the weather between views.
  cycle.set_enabled(false);
  cycle.rain->set_active(rain);
}

}  // namespace

bool tour(const Options& options) {
  const int environment = options.level > 0 ? options.level : 2;
  OffscreenDisplay display({.shadows = true, .multisampled = false});
  Session session(options.seed, options.screen);
  // Free drive still needs some campaign and level to be chosen, and the first will do. The
  // environment and mode are set after `choose`, so that they hold whatever it sets.
  const LevelId any = shipped_levels().front();
  any.campaign->choose(any.level);
  game::state().environment = environment;
  game::state().i_GameMode = game::free_drive_mode;
  const Stopwatch first_load;
  scenes().load(game::gameplay_scene);
  session.run_frame();
  const double first_load_ms = first_load.milliseconds();
  // Loads the same scene again, so this time leaves out work that is done just once in a process.
  // Both times include the first frame after the load.
  const Stopwatch load;
  scenes().load(game::gameplay_scene);
  session.run_frame();
  const double load_ms = load.milliseconds();

  // Drive off for a while, drawing every frame as the player would see it.
  std::vector<double> frame_ms;
  // The two maxima are kept apart, so they may come from different frames.
  Renderer::Statistics most;
  for (int frame = 0; frame < 20 * 30; ++frame) {
    session.hands.hold(showing_control("Throttle"));
    session.run_frame();
    // Starts after the frame has run, so the time covers building and drawing the picture but not
    // the simulation.
    const Stopwatch drawing;
    display.draw(paint_interface());
    frame_ms.push_back(drawing.milliseconds());
    most.draw_calls = std::max(most.draw_calls, display.renderer().statistics().draw_calls);
    most.triangles = std::max(most.triangles, display.renderer().statistics().triangles);
  }
  std::sort(frame_ms.begin(), frame_ms.end());
  const Vec3 reached = first_live<game::Player>()->body()->position();
  // Of the 600 sorted times, the median is at index 300 and the 99th percentile at 594, which
  // leaves five slower frames above it. The place reached shows whether the bus got anywhere.
  print_line({{"drive", "free"},
              {"environment", environment},
              {"frame_ms_median", rounded(frame_ms[frame_ms.size() / 2], 1)},
              {"frame_ms_p99", rounded(frame_ms[frame_ms.size() * 99 / 100], 1)},
              {"draw_calls", most.draw_calls},
              {"triangles", most.triangles},
              {"first_load_ms", rounded(first_load_ms, 0)},
              {"level_load_ms", rounded(load_ms, 0)},
              {"reached_x", rounded(reached.x, 0)},
              {"reached_z", rounded(reached.z, 0)}});

  // Each view by day; with shots, by night and in the rain as well.
  Object& eye = spawn("TourCamera");
  eye.add<Camera>().depth = 100;
  const bool pictures = !options.shots.empty();
  for (const auto& [night, rain] : {std::pair{false, false}, {true, false}, {false, true}}) {
    // This leaves the loop instead of skipping a round, so the dry day must stay first in the
    // list.
    if ((night || rain) && !pictures) break;
    set_weather(night, rain);
    for (const View& view : views_of(environment)) {
      eye.set_position(view.eye);
      eye.look_at(view.target);
      session.run_frame();
      std::vector<double> times;
      // Five drawings with a frame run between them; the middle one of the sorted times is
      // reported, so up to two slow ones don't count.
      for (int i = 0; i < 5; ++i) {
        const Stopwatch drawing;
        display.draw();
        times.push_back(drawing.milliseconds());
        session.run_frame();
      }
      std::sort(times.begin(), times.end());
      const char* weather = night ? "night" : rain ? "rain" : "day";
      if (pictures) {
        // The scene has moved on a frame since the last timed drawing, so it is drawn once more
        // for the picture. The counts printed below are then those of this drawing.
        display.draw();
        display.save(formatted("{}/{}_{}x{}_{}.png", options.shots, view.name, options.screen.width,
                               options.screen.height, weather));
      }
      print_line({{"view", view.name},
                  {"weather", weather},
                  {"frame_ms", rounded(times[2], 1)},
                  {"draw_calls", display.renderer().statistics().draw_calls},
                  {"triangles", display.renderer().statistics().triangles}});
    }
  }
  eye.set_active(false);

  // Headless, as fast as it goes.
  const double start = game_clock().now();
  const Stopwatch headless;
  session.run_seconds(60);
  print_line({{"sim_speed", rounded((game_clock().now() - start) / headless.seconds(), 0)},
              {"peak_rss_mb", rounded(peak_megabytes(), 0)},
              {"aborted_handlers", dispatcher().aborted_handlers()}});
  return dispatcher().aborted_handlers() == 0;
}

}  // namespace playtest
