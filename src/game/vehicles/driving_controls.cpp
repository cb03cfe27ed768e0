/*
 * Connects the on-screen driving controls, the steering mode, the seat and the gear lever to the
 * car and the walker. The parts meet in the shared game state: Sit writes the wheel mode into `i`,
 * and controlsawitch notices the change in its late update and swaps the visible controls.
 * ControlReader copies the raw control values every frame, while grea decides whether the chosen
 * car listens to the player.
 */
#include "game/vehicles/driving_controls.h"

#include "controllers/car/car_controller.h"
#include "controllers/car/driver_controls.h"
#include "controllers/character/walker.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/core/level_steps.h"

namespace game {

void controlsawitch::on_late_update() {
  // Comparing with the mode last shown catches writes to `i` made elsewhere, such as in Sit. A
  // change made through the buttons sets both values in switch_to and is not applied again here.
  if (state().i != shown_mode_) switch_to(state().i);
}

void controlsawitch::leftr() { switch_to(arrow_steering); }
void controlsawitch::street() { switch_to(wheel_steering); }
void controlsawitch::Title() { switch_to(tilt_steering); }
void controlsawitch::next_mode() {
  constexpr void (controlsawitch::*modes[])() = {&controlsawitch::leftr, &controlsawitch::street,
                                                 &controlsawitch::Title};
  (this->*modes[state().i % tilt_steering])();
}

void controlsawitch::switch_to(int mode) {
  state().i = shown_mode_ = mode;
  const bool uses_wheel = mode == wheel_steering, uses_tilt = mode == tilt_steering;
  // Any value that is neither wheel nor tilt counts as arrows, so one mode is on whatever `i`
  // holds.
  const bool uses_arrows = !uses_wheel && !uses_tilt;
  controllers::driver_controls().use_steering_wheel = uses_wheel;
  controllers::driver_controls().use_tilt = uses_tilt;
  controls[arrows_sign]->set_active(uses_arrows);
  controls[analogue_sign]->set_active(!uses_arrows);
  controls[untilted_sign]->set_active(!uses_tilt);
  controls.set_scale({left_arrow, right_arrow}, uses_arrows ? 1 : 0);
  controls.set_scale({wheel}, uses_wheel ? 1 : 0);
}

namespace {

// Each row is level, point switched on, point switched off, and whether bodies are freed: level 5
// shows point 7, hides point 6 and frees the bodies.
constexpr controlswitch::Seat seats[] = {
    {1, 1, 0, false}, {3, 2, 3, true}, {4, 4, 5, true}, {5, 7, 6, true}, {7, 9, 8, true}, {10, 11, 10, true},
};

}  // namespace

const controlswitch::Seat* controlswitch::seat_for(int level) { return row_for_level(seats, level); }

void controlswitch::on_trigger_enter(Collider& other) {
  if (other.tag() == "AtmOn") {
    // The trigger goes inactive, so the same machine does not take over the screen again on a
    // second visit.
    other.object().set_active(false);
    controls.switch_off(walk_controls);
    cam->set_active(false);
    controls.switch_on(machine_controls);
    controls.switch_off(hidden_at_machine);
    state().b_IsTimeEnable = false;
  } else if (other.tag() == "MissionCollider") {
    state().point = 1;
    offer_button(*sitbtn, true);
  }
}

// Whatever was left, even while the walker still stands in the vehicle's trigger.
void controlswitch::on_trigger_exit(Collider& /*other*/) {
  state().point = 0;
  offer_button(*sitbtn, false);
}

void controlswitch::Sit() {
  state().point = 1;
  if (const Seat* seat = seat_for(current_level())) {
    // The same pair is switched either way. A level that frees bodies shows the new point before
    // it hides the old one, and releases both bodies only after that.
    if (seat->frees_bodies) {
      points[seat->switched_on]->set_active(true);
      points[seat->switched_off]->set_active(false);
      release_body(*controls[freed_body]);
      release_body(*controls[second_freed_body]);
    } else {
      points[seat->switched_off]->set_active(false);
      points[seat->switched_on]->set_active(true);
    }
  }
  cam->set_active(false);
  offer_button(*sitbtn, false);
  state().i = wheel_steering;
  controls.switch_off(walk_controls);
  controls[vehicle_panel]->set_active(true);
  controls[2]->set_local_scale(1);
  controls.set_scale({3, 4}, 1.25f);
  controls[5]->set_local_scale(1);
  cam1->set_active(true);
  controls[0]->set_active(false);
  controls.switch_on({vehicle_controls, 7});
}

void grea::on_start() {
  // Resting in neutral is not a move of the lever, so it takes nothing from the driver.
  controls[lever]->get<Scrollbar>().set_value_quietly(0.5f);
}

void grea::down() {
  const double value = controls[lever]->get<Scrollbar>().value();
  // Between neutral and reverse lies a narrow band that keeps the gear as it was: 0.5 gives
  // neutral, 0.72 changes nothing and 0.8 gives reverse.
  if (value > 0.7 && value < 0.75) return;
  const Gear gear = value <= 0.35 ? drive : value <= 0.7 ? neutral : reverse;
  state().Gera = gear;
  if (state().carsno >= 0 && state().carsno < car_slots) {
    cars[state().carsno]->get<controllers::CarController>().player_control = gear != neutral;
  }
  // Neutral leaves the pedals as the last gear set them; it only takes the car out of the player's
  // control.
  if (gear == neutral) return;
  controls[forward_pedal]->set_local_scale(gear == drive ? 1.25f : 0);
  controls[reverse_pedal]->set_local_scale(gear == reverse ? 1.25f : 0);
}

void HornPLay::SoundPLay() { vehicles[0]->get<AudioSource>().play(); }

void ControlReader::on_update() {
  const auto held = [](Ref<Control> control) { return control->is_held() ? 1.f : 0.f; };
  controllers::DriverControls& driver = controllers::driver_controls();
  // Opposite controls held together cancel out to 0. Arrow and wheel values are both written in
  // every mode; switch_to sets the flags that tell them apart.
  driver.throttle = held(throttle) - held(reverse);
  driver.brake = held(brake);
  driver.arrow_steer = held(right) - held(left);
  driver.wheel_steer = wheel->value();
  controllers::walker_controls().stick = stick->value();
}

}  // namespace game
