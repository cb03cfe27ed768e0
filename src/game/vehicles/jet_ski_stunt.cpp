/*
 * Runs the jump as a small state machine carried by two flags. The trigger callback sets
 * `b_coll_on` and opens the tiles a moment later; the first update with the jet ski under `low`
 * exchanges it for `b_coll_on2`, and the climb back over `low` clears that, closes the tiles and
 * schedules the camera's end. The updates rely on `on_start` having found the jet ski.
 */
#include "game/vehicles/jet_ski_stunt.h"

#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

Object& jump_camera() { return find("0A")->child("CameraX"); }

}  // namespace

void jet_ski_stunt_1::on_start() { jetski = find("JETSKI"); }

void jet_ski_stunt_1::on_trigger_enter(Collider& other) {
  if (other.tag() != "JET") return;
  jump_camera().set_active(true);
  b_coll_on = true;
  call_after(0.003f, &jet_ski_stunt_1::ROTX);
}

void jet_ski_stunt_1::on_trigger_exit(Collider&) { call_after(0.35f, &jet_ski_stunt_1::RESUME_TIME); }

void jet_ski_stunt_1::ROTX() {
  set_tiles_passable(true);
  tween::rotate_to(*jetski, {.x = tilt, .time = tilt_seconds});
}

void jet_ski_stunt_1::RESUME_TIME() { game_clock().set_time_scale(1); }

void jet_ski_stunt_1::cam_fo0() { jump_camera().set_active(false); }

void jet_ski_stunt_1::on_update() {
  const Vec3 at = jetski->position();
  if (b_coll_on) {
    // A height of exactly 30 advances neither phase: this one needs less than `low`, the next one
    // more.
    if (at.y >= low) return;
    b_coll_on = false;
    Object& dome = *find("Dome");
    // Happens once per dive, since the flag is already cleared. The dome takes x and z but keeps
    // its own height.
    dome.set_position({at.x, dome.position().y, at.z});
    b_coll_on2 = true;
  } else if (b_coll_on2 && at.y > low) {
    b_coll_on2 = false;
    set_tiles_passable(false);
    call_after(1, &jet_ski_stunt_1::cam_fo0);
  }
}

void jet_ski_stunt_1::set_tiles_passable(bool passable) {
  // A collider takes up its kind when it comes on, so it goes off for the change.
  for (int n = 1; n <= tiles; ++n) {
    auto& tile = find(formatted("Tile{}", n))->get<BoxCollider>();
    tile.set_enabled(false);
    tile.is_trigger = passable;
    tile.set_enabled(true);
  }
}

}  // namespace game
