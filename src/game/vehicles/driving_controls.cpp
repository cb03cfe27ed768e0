#include "game/vehicles/driving_controls.h"

#include "controllers/car/car_controller.h"
#include "controllers/car/driver_controls.h"
#include "controllers/character/walker.h"
#include "engine/audio/audio_source.h"
#include "game/core/game_manager.h"

namespace game {

void controlsawitch::on_late_update() {
  if (state().i != shown_mode_) switch_to(state().i);
}

void controlsawitch::leftr() { switch_to(arrow_steering); }
void controlsawitch::street() { switch_to(wheel_steering); }
void controlsawitch::Title() { switch_to(tilt_steering); }
void controlsawitch::next_mode() { switch_to(state().i % tilt_steering + 1); }

void controlsawitch::switch_to(int mode) {
  state().i = shown_mode_ = mode;
  const bool uses_wheel = mode == wheel_steering, uses_tilt = mode == tilt_steering;
  const bool uses_arrows = !uses_wheel && !uses_tilt;
  controllers::driver_controls().use_steering_wheel = uses_wheel;
  controllers::driver_controls().use_tilt = uses_tilt;
  controls[arrows_sign]->set_active(uses_arrows);
  controls[analogue_sign]->set_active(!uses_arrows);
  controls[untilted_sign]->set_active(!uses_tilt);
  controls.set_scale({left_arrow, right_arrow}, uses_arrows ? 1 : 0);
  controls.set_scale({wheel}, uses_wheel ? 1 : 0);
}

void grea::on_start() {
  // Resting in neutral is not a move of the lever, so it takes nothing from the driver.
  controls[lever]->get<Scrollbar>().set_value_quietly(0.5f);
}

void grea::down() {
  const double value = controls[lever]->get<Scrollbar>().value();
  if (value > 0.7 && value < 0.75) return;
  const Gear gear = value <= 0.35 ? drive : value <= 0.7 ? neutral : reverse;
  state().Gera = gear;
  if (state().carsno >= 0 && state().carsno < car_slots) {
    cars[state().carsno]->get<controllers::CarController>().player_control = gear != neutral;
  }
  if (gear == neutral) return;
  controls[forward_pedal]->set_local_scale(gear == drive ? 1.25f : 0);
  controls[reverse_pedal]->set_local_scale(gear == reverse ? 1.25f : 0);
}

void HornPLay::SoundPLay() { vehicles[0]->get<AudioSource>().play(); }

void ControlReader::on_update() {
  const auto held = [](Ref<Control> control) { return control->is_held() ? 1.f : 0.f; };
  controllers::DriverControls& driver = controllers::driver_controls();
  driver.throttle = held(throttle) - held(reverse);
  driver.brake = held(brake);
  driver.arrow_steer = held(right) - held(left);
  driver.wheel_steer = wheel->value();
  controllers::walker_controls().stick = stick->value();
}

}  // namespace game
