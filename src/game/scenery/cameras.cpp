/*
 * Switches, sweeps and shakes cameras. The button steps through a round of three states, three of
 * the components share one sideways step that ends facing the target, and the shake runs on a flag
 * in the shared state that it clears itself.
 */
#include "game/scenery/cameras.h"

#include "controllers/camera/follow_camera.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "game/core/game_manager.h"
#include "game/scenery/movers.h"

namespace game {
namespace {

void pan(Object& camera, float metres, ObjectRef target) {
  camera.translate(x_axis * metres);
  camera.look_at(target->position());
}

/// The live one, or else the one that the second view has switched off.
controllers::FollowCamera& follow_camera() {
  const Ref<controllers::FollowCamera> live = first_live<controllers::FollowCamera>();
  const auto& all = controllers::FollowCamera::all();
  return live || all.empty() ? *live : *all.front();
}

}  // namespace

void cameractive::camer() {
  switch (i) {
    case 0:
      follow_camera().next_mode();
      i = 1;
      break;
    case 1:
      cam[follow_view]->set_active(false);
      cam[second_view]->set_active(true);
      i = 2;
      break;
    case 2:
      // The follow view is still switched off at this point, which is why follow_camera() can fall
      // back on a camera that is not live.
      follow_camera().next_mode();
      cam[second_view]->set_active(false);
      cam[follow_view]->set_active(true);
      i = 0;
      break;
  }
}

void camermove::on_update() { pan(object(), speed, traget); }

void camermovementt::on_start() {
  constexpr float metres_per_second = 2.5f;
  // The step is fixed here for good: a first frame of 0.02 s gives 0.05 m in every later frame,
  // however long that frame is.
  speed = metres_per_second * game_clock().delta();
}

void camermovementt::on_update() { pan(object(), speed, target); }

void lookat::on_update() { pan(object(), speed * game_clock().delta(), target); }

void change::on_trigger_enter(Collider& other) {
  if (other.tag() == "change") cam1->set_local_position({0, 2.25f, -5.25f});
}

void CameraShake::on_update() {
  if (!state().shootcheck) return object().set_local_euler({0, 0, 0});
  if (!style_.log_line.empty()) debug_log("{}", style_.log_line);
  wobble(object(), style_.x_rate, style_.z_rate);
  // Scheduled again in each frame of the shake; the first call to fall due clears the flag and
  // ends it.
  call_after(style_.seconds, &CameraShake::wait);
}

void CameraShake::wait() { state().shootcheck = false; }

}  // namespace game
