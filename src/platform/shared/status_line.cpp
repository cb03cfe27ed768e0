/*
 * Gathers the state of the game into one JSON object and writes it to the debug log. Both public
 * functions go through log_status: one on every sixth frame with "running" true, the other at each
 * standstill with false. The helpers read the live scene, the players and the controls afresh for
 * each line and keep nothing between calls.
 */
#include "platform/shared/status_line.h"

#include <nlohmann/json.hpp>

#include "controllers/car/car_controller.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/clock.h"
#include "engine/ui/control.h"
#include "game/core/player.h"
#include "game/core/progress_store.h"

namespace platform {
namespace {

using namespace engine;
using Json = nlohmann::json;

/// By name: the middle and the size of each, in pixels.
Json reachable_controls() {
  const Screen& screen = input().screen();
  // Starting from an empty object makes the result {} rather than null when no control can be
  // reached.
  Json controls = Json::object();
  for (const Control* control : Control::showing()) {
    if (!control->is_reachable()) continue;
    const Rect area = control->area();
    const Vec2 middle = screen.to_pixel(area.centre());
    // Controls are keyed by their object's name, so of two with the same name the later one
    // remains. Positions and sizes lose their fraction: 99.8 becomes 99.
    controls[control->object().name()] = {{"x", int(middle.x)},
                                          {"y", int(middle.y)},
                                          {"width", int(area.width * screen.pixels_per_unit())},
                                          {"height", int(area.height * screen.pixels_per_unit())},
                                          {"held", control->is_held()}};
  }
  return controls;
}

/// Null when the player drives none.
Json players_vehicle() {
  // A new Json is null and stays so unless a car passes the tests below. Should several pass, the
  // last one visited is reported.
  Json vehicle;
  scene().for_each([&](const Object& object) {
    const auto* car = object.try_get<controllers::CarController>();
    if (!car || !car->is_live() || !car->player_control) return;
    vehicle = {{"x", int(object.position().x)},
               {"z", int(object.position().z)},
               {"heading", int(object.heading())},
               {"speed", int(car->speed())}};
  });
  return vehicle;
}

/// Where the player is, on foot, at the wheel or at the helm; null before there is one.
Json player() {
  for (const game::Player* player : game::Player::all()) {
    // The first player that is live and has a body is the one reported; the others are not looked
    // at.
    if (!player->is_live() || !player->body()) continue;
    const Vec3 at = player->body()->position();
    return {{"x", int(at.x)}, {"z", int(at.z)}, {"walking", player->is_walking()}};
  }
  return nullptr;
}

void log_status(bool running) {
  // Leaves before the scene and controls are searched, so a run without the debug log does not pay
  // for that.
  if (!host().wants_debug_log()) return;
  const Json status = {{"running", running},
                       {"frame", game_clock().frame()},
                       {"scene", scenes().current_index()},
                       {"width", input().screen().width},
                       {"height", input().screen().height},
                       {"tilt", input().tilt()},
                       {"coins", game::coins::balance()},
                       {"vehicle", players_vehicle()},
                       {"player", player()},
                       {"controls", reachable_controls()}};
  debug_log("status {}", status.dump());
}

}  // namespace

void log_status_now_and_then() {
  constexpr int frames_between_lines = 6;
  // Logs frames 1, 7, 13 and so on. Comparing with 1 rather than 0 gives a line on the first frame
  // instead of the sixth.
  if (game_clock().frame() % frames_between_lines == 1) log_status(true);
}

// Does not look at the frame number, so a standstill is logged whichever frame it falls on.
void log_standstill() { log_status(false); }

}  // namespace platform
