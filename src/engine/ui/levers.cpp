/*
 * Turns a finger, or the keys that stand in for it, into the value of a slider, stick or wheel.
 * Each control stores its value and moves its visible part in one setter, so the two stay in step.
 */
#include "engine/ui/levers.h"

#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float wheel_degrees_per_frame = 420 * Clock::frame_seconds;

}  // namespace

Slider::Slider(Vec2 size, Object& handle, Vec2 from, Vec2 to) : Control(size), handle_(handle), from_(from), to_(to) {
  handle.set_local_position({from, 0});
}

void Slider::set_value(float value) {
  const float before = value_;
  set_value_quietly(value);
  // Compared after clamping, so pushing on past an end raises nothing.
  if (value_ != before) on_change.raise();
}

void Slider::set_value_quietly(float value) {
  value_ = clamp01(value);
  handle_->set_local_position({glm::mix(from_, to_, value_), 0});
}

void Slider::pressed(const Touch& touch) {
  // A key takes 0.3 to 1 and 0.7 to 0. It acts here alone, since dragged() runs each frame and
  // leaves keys out.
  if (touch.key_direction) set_value(value_ <= 0.5f ? 1 : 0);
}

void Slider::dragged(const Touch& touch) {
  const Vec2 track = to_ - from_;
  // Projects the finger onto the track, whose ends must differ: from (0, 0) to (200, 0), a finger
  // at (50, 30) gives 10000 / 40000 = 0.25.
  if (!touch.key_direction) set_value(settled(clamp01(glm::dot(touch.point - from_, track) / glm::dot(track, track))));
}

void Stick::dragged(const Touch& touch) {
  const Vec2 push = touch.key_direction.value_or(touch.point / travel);
  set_value(push / std::max(1.f, glm::length(push)));
}

void Stick::set_value(Vec2 value) {
  value_ = value;
  knob_->set_local_position({value * travel, 0});
}

void SteeringWheel::on_update() {
  if (!is_held()) turn_to(move_towards(turn_, 0, wheel_degrees_per_frame));
}

void SteeringWheel::dragged(const Touch& touch) {
  if (touch.key_direction) {
    return turn_to(move_towards(turn_, touch.key_direction->x * full_lock_degrees, wheel_degrees_per_frame));
  }
  // Close to the hub a small slip would be a large angle, so there the finger has less grip.
  const float grip = clamp01(std::min(glm::length(touch.point), glm::length(last_point_)) / (size.x * 0.2f));
  const auto bearing = [](Vec2 point) { return heading_of({point.x, 0, point.y}); };
  // Adds only the change in bearing since the last call, so the wheel does not jump to the finger
  // when gripped.
  turn_to(turn_ + grip * turn_between(bearing(last_point_), bearing(touch.point)));
  last_point_ = touch.point;
}

void SteeringWheel::released(bool) {
  // In view, on_update() winds it back gradually; hidden, it is centred at once.
  if (!is_showing()) turn_to(0);
}

void SteeringWheel::turn_to(float degrees) {
  turn_ = std::clamp(degrees, -full_lock_degrees, full_lock_degrees);
  rim_->set_local_euler({0, 0, -turn_});
}

}  // namespace engine
