/*
 * Walks by tilting the on-screen stick. Each call takes the heading to the guide, bends it round
 * whatever blocks the next few metres, and turns the result into a stick position relative to the
 * camera. Only the side of the current detour is carried over to the next call.
 */
#include "engine/physics/raycast.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/levers.h"
#include "game/scenery/route_guide.h"
#include "playtest/autopilot/autopilot.h"

namespace playtest {
namespace {

bool is_clear(const Object& walker, Vec3 direction, float distance) {
  // Three parallel rays stand for the walker's width, so a gap must be about 0.9 m wide to count
  // as clear.
  for (const float side : {-0.45f, 0.f, 0.45f}) {
    const Ray ray{walker.position() + y_axis * 0.7f + right_of(direction) * side, direction};
    if (raycast(ray, distance, {.ignored_body = &walker.get<Rigidbody>()})) return false;
  }
  return true;
}

/// Runs the way the guide points, round whatever stands in between.
class Walking final : public Skill {
 public:
  bool act(Hands& hands) override {
    const auto* stick = static_cast<const Stick*>(showing_control("Stick"));
    const Ref<game::RouteGuide> guide = first_live<game::RouteGuide>();
    if (!stick || !guide->goal()) return false;

    const Object& walker = *first_live<game::Player>()->body();
    const Vec3 to_goal = flat(guide->object().position() - walker.position());
    // Looks no further than the guide itself, so that a wall just behind it causes no detour.
    const float heading = clear_heading(walker, heading_of(to_goal), std::min(glm::length(to_goal), 3.f));
    const Vec3 on_screen = direction_of(heading - Camera::main()->object().heading());
    hands.hold(stick, stick->object().to_world(Vec3{on_screen.x, on_screen.z, 0} * stick->travel));
    return true;
  }

 private:
  /// It keeps to the side on which it began a detour, so that it never dithers in front of a wall.
  float clear_heading(const Object& walker, float straight, float distance) {
    if (is_clear(walker, direction_of(straight), distance)) {
      detour_side_ = 0;
      return straight;
    }
    for (float turn = 15; turn < 180; turn += 15) {
      for (const float side : {1.f, -1.f}) {
        // At 0 neither side is barred. Once a detour runs on side 1, a clear way at -15 is passed
        // over even for one at 60.
        if (side == -detour_side_ || !is_clear(walker, direction_of(straight + side * turn), distance)) continue;
        detour_side_ = side;
        return straight + side * turn;
      }
    }
    // Boxed in on the tried side: pushes straight on and frees both sides for the next call.
    detour_side_ = 0;
    return straight;
  }

  float detour_side_ = 0;
};

}  // namespace

std::unique_ptr<Skill> walking() { return std::make_unique<Walking>(); }

}  // namespace playtest
