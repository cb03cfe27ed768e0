/*
 * Keeps a slider within the lever's travel and converts its position into a signed throttle.
 */
#include "game/vehicles/ship_throttle.h"

#include "engine/ui/levers.h"

namespace game {

void shipconrols::on_start() { slid->get<Slider>().set_value(stop); }

void shipconrols::Forwad() {
  Slider& lever = slid->get<Slider>();
  if (lever.value() <= slow_astern) lever.set_value_quietly(slow_astern);
  if (lever.value() >= full_ahead) lever.set_value_quietly(full_ahead);
}

float shipconrols::throttle_at(float value) {
  if (std::abs(value - stop) <= notch) return 0;
  // Measured from the notch's edge, so the throttle grows from 0 without a jump: 0.565 gives 0.185
  // / 0.37 = 0.5.
  if (value > stop) return std::min(1.f, (value - stop - notch) / (full_ahead - stop - notch));
  return -std::min(1.f, (stop - notch - value) / (stop - notch - slow_astern));
}

float shipconrols::throttle() const { return throttle_at(slid->get<Slider>().value()); }

}  // namespace game
