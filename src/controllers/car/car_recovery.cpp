/*
 * Each frame either rescues the car or moves forward the record of where it last drove freely. Two
 * poses carry that record: the candidate is the newest, and it becomes the proven one only after
 * the car has got clear of it. Height, the helpless timer and the wedged timers each trigger the
 * same recovery, which clears those timers.
 */
#include "controllers/car/car_recovery.h"

#include "engine/time/clock.h"

namespace controllers {
namespace {

/// A place counts as safe once the car has driven this many metres on from it.
constexpr float proving_distance = 8;
constexpr float wriggle_room = 0.6f;
constexpr float drop_height = 0.2f;

}  // namespace

void CarRecovery::on_start() {
  chassis_ = object().get<Chassis>();
  body_ = object().get<Rigidbody>();
  safe_ = candidate_ = pose();
}

void CarRecovery::on_update() {
  if (body_->is_kinematic()) return;
  const float seconds = game_clock().delta();
  if (object().position().y < settings.lowest_height || is_helpless(seconds) || is_wedged(seconds)) {
    recover();
  } else {
    remember_safe_place();
  }
}

void CarRecovery::recover() {
  const Pose place = choose_place(safe_);
  object().set_position(place.position + y_axis * drop_height);
  object().set_rotation(from_euler({0, place.heading, 0}));
  body_->set_velocity(Vec3{0});
  body_->set_angular_velocity(Vec3{0});
  // Proving starts again from the old proven pose, not from the spot where the car got into
  // trouble.
  candidate_ = safe_;
  helpless_ = strained_forwards_ = strained_backwards_ = 0;
  ++recoveries_;
}

bool CarRecovery::is_helpless(float seconds) {
  const bool beached = chassis_->wheels_on_ground() < 2 && glm::length(body_->velocity()) < 1;
  // Up.y below 0.5 is a lean of more than 60 degrees. One frame without either condition starts
  // the count again from zero.
  helpless_ = object().up().y < 0.5f || beached ? helpless_ + seconds : 0;
  return helpless_ > settings.helpless_seconds;
}

bool CarRecovery::is_wedged(float seconds) {
  if (glm::distance(object().position(), strain_origin_) > wriggle_room) {
    strain_origin_ = object().position();
    strained_forwards_ = strained_backwards_ = 0;
  }
  const CarInput& input = chassis_->input;
  if (input.brake == 0 && chassis_->seconds_since_wall() < 0.5f) {
    (input.throttle > 0 ? strained_forwards_ : strained_backwards_) += std::abs(input.throttle) * seconds;
  }
  // Both ways must have failed: 10 seconds of pushing forwards and none backwards gives 0, so
  // leaning on a wall is no reason to move the car.
  return std::min(strained_forwards_, strained_backwards_) > settings.straining_seconds;
}

void CarRecovery::remember_safe_place() {
  const bool free = chassis_->wheels_on_ground() == 4 && chassis_->seconds_since_wall() > 1 && object().up().y > 0.95f;
  const float driven = flat_distance(object().position(), candidate_.position);
  if (!free || driven < proving_distance) return;
  // After a jump to somewhere else, the old place is of no use.
  safe_ = driven > 4 * proving_distance ? pose() : candidate_;
  candidate_ = pose();
}

}  // namespace controllers
