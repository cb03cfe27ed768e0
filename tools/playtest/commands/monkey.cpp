/*
 * Throws a minute of random touches, tilts and back presses at the game per episode, and looks for
 * broken state. An episode draws its screen, starting place and mischief from one seed. The monkey
 * moves the session's hands before each frame, the scene is checked once a second, and at the end
 * the menu must still be within reach. An episode without a fault gives an empty object, which is
 * how the command tells success from failure.
 */
#include <array>

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/game_controller.h"
#include "game/core/progress_store.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/commands/commands.h"
#include "playtest/parallel.h"
#include "playtest/session.h"

namespace playtest {
namespace {

constexpr int frames_per_minute = 60 * Clock::frames_per_second;

/// Three fingers that poke, hold and drag, mostly on controls, and a device that is waved about.
class Monkey {
 public:
  explicit Monkey(Random& random) : random_(random) {}

  // A finger that has let go sits out two frames at least: `frames_left` goes from 0 to -1, where
  // no new touch may start, and from -2 on it has a chance of one in 12 a frame. So a new touch
  // never runs straight on from the last.
  void act(Hands& hands) {
    for (size_t id = 0; id < fingers_.size(); ++id) {
      Finger& finger = fingers_[id];
      if (finger.frames_left-- > 0) {
        // The drift is added before the touch, so the first contact is already one step away from
        // the chosen point.
        hands.touch(int(id), finger.point += finger.drift);
      } else if (finger.frames_left < -1 && random_.one_in(12)) {
        // Braces evaluate from left to right, so the random draws come in a fixed order and a seed
        // gives the same finger again.
        finger = {choose_point(), random_.one_in(3) ? offset(0.12f) : Vec2{0},
                  random_.one_in(3) ? random_.range(5, 120) : 1};
      }
    }
    if (random_.one_in(40)) lean_ = random_.between(-1, 1);
    hands.tilt(lean_);
    if (random_.one_in(600)) hands.press_back();
  }

 private:
  struct Finger {
    Vec2 point{0}, drift{0};
    int frames_left = 0;
  };

  Vec2 offset(float reach) { return {random_.between(-reach, reach), random_.between(-reach, reach)}; }

  // One time in five, or when no control shows, any point of a wide area will do; otherwise it is
  // a point within half a unit of a control, along each axis.
  Vec2 choose_point() {
    const std::vector<Control*> controls = Control::showing();
    if (controls.empty() || random_.one_in(5)) return offset(5) * Vec2{input().screen().aspect(), 1};
    const Control* control = random_.pick(controls);
    // Left to chance alone, it would be out of every level within seconds.
    const std::string& name = control->object().name();
    // A button that leaves is kept one time in five, else drawn again, once. With ten controls,
    // one of them PauseBtn, its share falls from 10% to 0.1 * (0.2 + 0.8 * 0.1), or 2.8%.
    const bool leaves = name == "PauseBtn" || name == "MenuBtn" || name == "ReplayBtn" || name == "FreeDriveBtn";
    if (leaves && !random_.one_in(5)) control = random_.pick(controls);
    return Vec2{control->object().position()} + offset(0.5f);
  }

  Random& random_;
  std::array<Finger, 3> fingers_;
  float lean_ = 0;
};

std::optional<std::string> find_fault() {
  if (game::coins::balance() < 0) return "negative coins";
  std::optional<std::string> fault;
  scene().for_each([&](const Object& object) {
    // A NaN or an infinity in any part carries through to the sum, so one test covers position,
    // scale and rotation.
    const Vec3 sum = object.local_position() + object.local_scale() + object.local_rotation() * z_axis;
    if (!std::isfinite(sum.x + sum.y + sum.z)) fault = formatted("\"{}\" is not at a number", object.name());
  });
  return fault;
}

/// Tries what a player would to get to the menu: the button that leads there, else Pause, else playing on.
bool reach_menu(Session& session) {
  Autopilot autopilot;
  for (int frame = 0; frame < frames_per_minute; ++frame) {
    if (scenes().current_index() == game::menu_scene) return true;
    const Control* way_out = nullptr;
    for (const char* name : {"MenuBtn", "PauseBtn", "BackBtn", "BackToMenu", "EnvironmentBack", "NameBack"}) {
      // The names stand in order of preference: the first that shows and can be reached is kept,
      // and later ones can't replace it.
      if (const Control* control = showing_control(name); !way_out && control && control->is_reachable())
        way_out = control;
    }
    if (way_out && frame % 8 == 0) session.hands.hold(way_out);
    if (!way_out) autopilot.act(session.hands);
    session.run_frame();
  }
  return false;
}

/// One minute of mischief, from the launch or from somewhere in a level.
Json run_episode(uint64_t seed) {
  Random random(seed);
  constexpr Screen screens[] = {{1024, 768}, {1280, 720}, {844, 390, 44, 44, 0, 21}, {1680, 720}};
  Session session(random.next(), random.pick(screens));
  std::string place = "the launch";
  // One episode in four starts at the launch. The rest first let the autopilot play up to two
  // minutes of a level, or until it is decided.
  if (!random.one_in(4)) {
    const std::vector<LevelId> levels = shipped_levels();
    const LevelId id = random.pick(levels);
    place = formatted("{} {}", id.campaign->key, id.level);
    session.open_level(id);
    Autopilot autopilot(game::SteeringMode(random.range(1, 4)));
    for (int frames = random.range(0, 2 * frames_per_minute); frames > 0 && !is_decided(); --frames) {
      autopilot.act(session.hands);
      session.run_frame();
    }
  }

  std::optional<std::string> fault;
  Monkey monkey(random);
  for (int frame = 1; frame <= frames_per_minute && !fault; ++frame) {
    monkey.act(session.hands);
    session.run_frame();
    if (frame % Clock::frames_per_second == 0) fault = find_fault();
  }
  // The first fault found is the one reported, so the walk to the menu is tried only after a clean
  // minute.
  if (!fault && !reach_menu(session)) fault = "no way to the menu";
  if (!fault && dispatcher().aborted_handlers() > 0) fault = session.machine.warnings.front();
  return fault ? Json{{"from", place}, {"fault", *fault}} : Json::object();
}

}  // namespace

bool monkey(const Options& options) {
  int failures = 0;
  // Each minute has a seed of its own: seed 1 and minute 2 give 1 << 20 | 2, or 1048578. The seeds
  // stay distinct as long as there are no more than 2^20 minutes.
  run_in_parallel(
      size_t(options.minutes), [&](size_t minute) { return run_episode(options.seed << 20 | minute); },
      [&](size_t minute, Json result) {
        if (result.empty()) return;
        ++failures;
        result["minute"] = minute + 1;
        print_line(result);
      });
  print_line({{"minutes", options.minutes}, {"failures", failures}});
  return failures == 0;
}

}  // namespace playtest
