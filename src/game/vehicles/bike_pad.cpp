#include "game/vehicles/bike_pad.h"

#include "controllers/bike/bike.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/control.h"

namespace game {
namespace {

using controllers::Bike;

float input_of(std::string_view button) { return find(button)->get<Controller_bike_qib>().input; }

/// What each button does to a bike, given its input and whether a steering button is past its threshold.
using Rule = void (*)(float input, bool steering, Bike& bike);
const std::pair<std::string_view, Rule> rules[] = {
    {"Forward", [](float input, bool, Bike& bike) { bike.throttle = input; }},
    {"Shift", [](float input, bool, Bike& bike) { bike.shift = input > Controller_bike_qib::shift_above; }},
    {"Backward",
     [](float input, bool, Bike& bike) {
       if (input > 0) bike.throttle = 0;
       bike.backward_throttle = -input;
     }},
    {"Left",
     [](float input, bool steering, Bike& bike) {
       if (steering) bike.steering = -input;
     }},
    {"Right",
     [](float input, bool steering, Bike& bike) {
       if (steering) bike.steering = input;
     }},
};

}  // namespace

void Controller_bike_qib::on_update() {
  // A button that was put away under a held finger never hears the finger lift: it lets go when the finger does.
  if (const Control* button = object().try_get<Control>(); button && !button->is_held()) pressing_ = false;
  input = clamp01(input + (pressing_ ? 1.f : -1.f) * game_clock().delta() * sensitivity);
  const std::string& role = object().name();
  if (role == "Left" || role == "Right") steer_bool_ = input > steer_above;
  const auto rule = std::find_if(std::begin(rules), std::end(rules), [&](const auto& r) { return r.first == role; });
  if (rule != std::end(rules)) {
    for (const ObjectRef& bike : {PLAYER, PLAYER1}) rule->second(input, steer_bool_, bike->get<Bike>());
  }

  valL_ = input_of("Left") < let_go_below;
  valR_ = input_of("Right") < let_go_below;
  if (valL_ && valR_) {
    for (const ObjectRef& bike : {PLAYER, PLAYER1}) bike->get<Bike>().steering = 0;
    valL_ = valR_ = false;
  }
}

}  // namespace game
