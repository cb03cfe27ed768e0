/*
 * Turns a wanted steering and speed into touches on whichever controls are showing. Driving first
 * picks the car's or the bike's set of names, which the later steps read, then sees to the
 * steering mode, the steering and the pedals.
 */
#include "playtest/autopilot/car_hands.h"

#include "controllers/bike/bike.h"
#include "engine/ui/levers.h"

namespace playtest {

const DrivingControls* showing_driving_controls() {
  for (const DrivingControls* controls : {&car_controls, &bike_pad}) {
    if (showing_control(controls->brake)) return controls;
  }
  return nullptr;
}

void CarHands::drive(Hands& hands, const controllers::Car& car, float wanted_steer, float speed) {
  controls_ = car.object().try_get<controllers::Bike>() ? &bike_pad : &car_controls;
  choose_steering(hands);
  steer(hands, car.chassis().steering(), wanted_steer);
  pedal(hands, car, speed);
}

void CarHands::choose_steering(Hands& hands) {
  constexpr int frames_between_taps = 4;
  // The count advances only while the mode is wrong, and three frames without a tap lie between
  // two taps.
  if (game::state().i != steering_ && ++frame_ % frames_between_taps == 0)
    hands.hold(showing_control("SteeringSwitch"));
}

void CarHands::steer(Hands& hands, float now, float wanted) {
  const Control* wheel = showing_control("SteeringWheel");
  if (wheel) {
    // A held wheel is turned by at most 20 degrees a frame. Otherwise the finger starts from where
    // the wheel stands, so that taking hold does not jerk it.
    wheel_degrees_ = wheel->is_held()
                         ? move_towards(wheel_degrees_, wanted * SteeringWheel::full_lock_degrees, 20)
                         : static_cast<const SteeringWheel*>(wheel)->value() * SteeringWheel::full_lock_degrees;
    const Vec3 grip = direction_of(wheel_degrees_) * wheel->size.x * 0.38f;
    hands.hold(wheel, wheel->object().to_world({grip.x, grip.z, 0}));
  } else if (game::state().i == game::tilt_steering && controls_ == &car_controls) {
    // Tilting is for cars alone, so a bike falls through to its arrows even in this mode.
    hands.tilt(wanted);
  } else if (std::abs(wanted) > 0.04f && (wanted - now) * wanted > 0) {
    // An arrow is held only until the steering gets there: wanting 0.5, it is pressed at 0.3 and
    // let go at 0.6.
    hands.hold(showing_control(wanted > 0 ? controls_->right : controls_->left));
  }
}

void CarHands::pedal(Hands& hands, const controllers::Car& car, float wanted) {
  const float speed = car.forward_speed() / kmh_per_metre_a_second;
  // The higher gear is for going faster than the lower one allows.
  const auto* bike = car.object().try_get<controllers::Bike>();
  if (bike && wanted > bike->speed_limit / kmh_per_metre_a_second * 0.9f)
    hands.hold(showing_control(controls_->higher_gear));
  if (wanted >= 0) {
    // At a standstill the brake may mean reverse, so the last of the speed is left to run out.
    if (speed > wanted + 0.7f) return hands.hold(showing_control(controls_->brake));
    // Between the wanted speed and 0.7 above it neither pedal is touched, which keeps the two from
    // alternating.
    if (speed >= wanted || wanted == 0) return;
  } else if (speed <= wanted) {
    return;
  }
  const auto* lever = static_cast<const Slider*>(showing_control("GearLever"));
  const Control* pedal = showing_control(wanted > 0 ? controls_->throttle
                                         : lever    ? controls_->reverse
                                                    : controls_->brake);
  // Without a pedal to press, the lever itself is held, at 0 to go forward and at 1 to go back.
  pedal ? hands.hold(pedal) : hands.hold(lever, lever ? lever->point_of(wanted > 0 ? 0 : 1) : Vec2{0});
}

}  // namespace playtest
