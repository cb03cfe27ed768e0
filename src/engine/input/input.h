#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/math.h"

namespace engine {

/// The picture's size and the margins that a notch or rounded corners take from it, in pixels.
struct Screen {
  /// The interface plane is this many units high, with its origin in the centre and +Y up.
  static constexpr float plane_height = 10;

  int width = 1280, height = 720;
  float inset_left = 0, inset_right = 0, inset_top = 0, inset_bottom = 0;

  float aspect() const { return float(width) / float(height); }
  float pixels_per_unit() const { return float(height) / plane_height; }
  /// Pixels count from the top left corner.
  Vec2 to_plane(Vec2 pixel) const {
    return Vec2{pixel.x - float(width) / 2, float(height) / 2 - pixel.y} / pixels_per_unit();
  }
  Vec2 to_pixel(Vec2 point) const {
    return Vec2{float(width), float(height)} / 2.f + Vec2{point.x, -point.y} * pixels_per_unit();
  }
  /// In the interface plane.
  Rect safe_area() const;
};

/// The back key, and the desktop's stand-ins for fingers. Keys combine into a KeySet.
enum Key : uint8_t { key_left = 1, key_right = 2, key_up = 4, key_down = 8, key_action = 16, key_back = 32 };
using KeySet = uint8_t;

struct FingerEvent {
  enum class Phase { down, move, up, cancel };

  Phase phase;
  int finger;     ///< Any number from 0 up that no other finger on the screen has.
  Vec2 position;  ///< In the interface plane.
};

/// What the player is doing. A shell reports events as they come; the game sees them from its next frame on.
class Input : public Current<Input> {
 public:
  void set_screen(const Screen& screen);
  void report_finger(FingerEvent::Phase phase, int finger, Vec2 pixel);
  void report_key(Key key, bool down);
  /// -1 for a full lean to the left, 1 for a full lean to the right.
  void report_tilt(float tilt) { device_tilt_ = std::isfinite(tilt) ? std::clamp(tilt, -1.f, 1.f) : 0; }
  /// The whole text that the keyboard opened by Host::show_keyboard() now holds, and whether Enter ended the typing.
  void report_keyboard_text(std::string text, bool finished = false);
  /// A pointer's secondary button, the desktop's right mouse button; a phone has none.
  void report_secondary_button(bool down) { secondary_held_ = down; }
  /// Lifts every finger and key, as when the game loses the focus.
  void release_everything();

  struct Typing {
    std::string text;
    bool finished;
  };

  const Screen& screen() const { return screen_; }
  const std::vector<FingerEvent>& finger_events() const { return finger_events_; }
  /// A tap between two frames still counts as held for one frame.
  KeySet keys_held() const { return keys_; }
  bool key_held(Key key) const { return keys_ & key; }
  bool key_pressed(Key key) const { return keys_ & ~previous_keys_ & key; }
  bool secondary_held() const { return secondary_held_; }
  /// The device's lean, or that of the left and right keys while one is held.
  float tilt() const { return key_tilt_ != 0 ? key_tilt_ : device_tilt_; }
  /// What was typed since the last frame.
  const std::optional<Typing>& typing() const { return typing_; }

  /// Called by the engine.
  void begin_frame();

 private:
  Screen screen_;
  std::vector<FingerEvent> reported_fingers_, finger_events_;
  std::vector<int> fingers_down_;
  std::optional<Typing> reported_typing_, typing_;
  KeySet keys_down_ = 0, keys_tapped_ = 0, keys_ = 0, previous_keys_ = 0;
  float device_tilt_ = 0, key_tilt_ = 0;
  bool secondary_held_ = false;
};

inline Input& input() { return Input::current(); }

/// Where the direction keys point: each axis -1, 0 or 1.
constexpr Vec2 key_direction(KeySet keys) {
  return {float(bool(keys & key_right) - bool(keys & key_left)), float(bool(keys & key_up) - bool(keys & key_down))};
}

}  // namespace engine
