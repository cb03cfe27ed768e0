#include "game/vehicles/bike_pedals.h"

#include "controllers/bike/bike.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

constexpr float seconds_between_checks = 0.5f;

}  // namespace

float LoopRotate_X::pace_at(float kmh) {
  if (kmh < 10) return own_pace;
  return whole_turn / (kmh > 10 && kmh < 20 ? 360.f : 225.f);
}

void LoopRotate_X::on_start() {
  tween::rotate_to(object(), {.x = whole_turn, .speed = own_pace, .loop = Loop::loop});
  rotate_round();
}

void LoopRotate_X::on_update() {
  if (speed < standing_below) tween::pause(object());
}

void LoopRotate_X::rotate_round() {
  if (speed < standing_below) {
    tween::pause(object());
  } else {
    // A pace that has not changed launches the same tween, which is dropped: the crank turns on undisturbed.
    tween::rotate_to(object(), {.x = whole_turn, .speed = pace_at(speed), .loop = Loop::loop});
    tween::resume(object());
  }
  call_after(seconds_between_checks, &LoopRotate_X::rotate_round);
}

void bicycle_p_control::on_start() { pedal->add<LoopRotate_X>(); }

void bicycle_p_control::on_update() {
  if (const auto* bike = object().try_get<controllers::Bike>())
    pedal->get<LoopRotate_X>().speed = bike->current_speed();
}

void pedal_straight::on_update() {
  if (++i_ % frames_between != 0) return;
  const Quat local = object().local_rotation();
  // The quaternion's x and y, small numbers, are taken as degrees: the plate is held within a degree of its roll.
  const ObjectRef crank = object().parent();
  const Quat frame = crank && crank->parent() ? crank->parent()->rotation() : Quat{1, 0, 0, 0};
  object().set_rotation(frame * from_euler({local.x, local.y, plate_roll}));
}

}  // namespace game
