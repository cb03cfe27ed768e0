/*
 * Collects the events that a shell reports and hands them to the game once a frame. The report
 * functions fill pending lists and flags, and begin_frame() moves these into the state that the
 * getters show, which then holds still until the next frame, except for the screen, the device's
 * tilt and the secondary button.
 */
#include "engine/input/input.h"

#include "engine/time/clock.h"

namespace engine {

Rect Screen::safe_area() const {
  // Pixels count downwards, so the lower edge has the larger y: 720 of 720 becomes -5 in the
  // plane.
  const Vec2 low = to_plane({inset_left, float(height) - inset_bottom});
  const Vec2 high = to_plane({float(width) - inset_right, inset_top});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Input::set_screen(const Screen& screen) {
  if (screen.width > 0 && screen.height > 0) screen_ = screen;
}

void Input::report_finger(FingerEvent::Phase phase, int finger, Vec2 pixel) {
  using Phase = FingerEvent::Phase;
  const bool is_down = std::find(fingers_down_.begin(), fingers_down_.end(), finger) != fingers_down_.end();
  if (phase == Phase::down) {
    // The end of its last touch got lost.
    if (is_down) report_finger(Phase::cancel, finger, pixel);
    // The cancel above has erased the finger, so the list holds it once.
    fingers_down_.push_back(finger);
  } else if (!is_down) {
    return;
  } else if (phase != Phase::move) {
    std::erase(fingers_down_, finger);
  }
  reported_fingers_.push_back({phase, finger, screen_.to_plane(pixel)});
}

void Input::report_key(Key key, bool down) {
  keys_down_ = KeySet(down ? keys_down_ | key : keys_down_ & ~key);
  // Remembers a press whose release arrives before the next frame.
  if (down) keys_tapped_ |= key;
}

void Input::report_keyboard_text(std::string text, bool finished) {
  // A finish stays set until a frame has taken it, even if more text follows.
  reported_typing_ = Typing{std::move(text), finished || (reported_typing_ && reported_typing_->finished)};
}

void Input::release_everything() {
  while (!fingers_down_.empty()) report_finger(FingerEvent::Phase::cancel, fingers_down_.back(), Vec2{0});
  keys_down_ = keys_tapped_ = 0;
  secondary_held_ = false;
}

void Input::begin_frame() {
  finger_events_.swap(reported_fingers_);
  reported_fingers_.clear();
  typing_ = std::exchange(reported_typing_, std::nullopt);
  previous_keys_ = keys_;
  keys_ = keys_down_ | std::exchange(keys_tapped_, 0);
  constexpr float key_lean_per_second = 4;
  // At 4 a second a full lean takes a quarter of a second, and so does the return to 0.
  key_tilt_ = move_towards(key_tilt_, key_direction(keys_).x, key_lean_per_second * Clock::frame_seconds);
}

}  // namespace engine
