#include "game/vehicles/work_machines.h"

#include "engine/base/log.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

void set_flags(bool up, bool down) {
  state().up = up;
  state().down = down;
}

/// Sends a joint of the digger, loader or forklift on its way, taking up a move that its release paused.
void drive(Object& joint, const JointMove& move) {
  tween::resume(joint);
  move.slides ? tween::move_to(joint, move.tween()) : tween::rotate_to(joint, move.tween());
}

}  // namespace

Tween JointMove::tween() const {
  Tween tween{.time = seconds, .speed = rate, .delay = delay};
  std::optional<float>& travel = axis == 'x' ? tween.x : axis == 'y' ? tween.y : tween.z;
  travel = target;
  if (square_axis) (square_axis == 'x' ? tween.x : square_axis == 'y' ? tween.y : tween.z) = 0.f;
  return tween;
}

void toopcontrol::press(Object& joint, const JointMove& move, bool up, bool down) {
  set_flags(up, down);
  drive(joint, move);
}

void toopcontrol::up1() {
  debug_log("log");
  press(*toopo2, curl_in, false, true);
}

void liftercontro::press(int joint, const JointMove& move) { drive(*controls[joint], move); }

void liftercontro::up() {
  set_flags(false, false);
  press(arms, arms_in);
}

void liftercontro::left() {
  set_flags(false, false);
  press(turning, turn_left);
}

void liftercontro::up1() {
  set_flags(false, true);
  press(bucket, tilt_up);
}

void liftercontroller::up() {
  set_flags(true, false);
  drive(*up1, raise);
}

void liftercontroller::down() {
  // The forks are out of the release position at once; they take a load only once they have settled (wait).
  state().up = false;
  drive(*up1, lower);
  call_after(settling_seconds, &liftercontroller::wait);
}

void liftercontroller::up2() {
  tween::pause(*up1);
  set_flags(false, false);
}

void liftercontroller::state_down(bool down) { state().down = down; }

void excavatorMove::drive_fingers(const JointMove& move) {
  colliderFinger->set_active(true);
  tween::rotate_to(*fingers, move.tween());
}

void excavatorMove::pauseFingers() {
  tween::stop(*fingers);
  colliderFinger->set_active(false);
}

void cranecontroller::up() { drive(*controls[jib], slew); }

}  // namespace game
