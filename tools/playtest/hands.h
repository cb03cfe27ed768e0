#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"

namespace playtest {
using namespace engine;

/// The control of that name, if it is showing.
Control* showing_control(std::string_view name);
/// Where a point of the world is seen in the interface plane, through the camera that fingers reach through.
Vec2 plane_point_of(Vec3 world_point);

/// The only way in which the tools act on the game: fingers on the screen, tilt and the back key.
/// A finger stays down for as long as it is asked for in every frame, so whatever is not held again is let go.
class Hands {
 public:
  /// Keeps a finger on a control, at its middle or at a point of the plane. Does nothing without a control.
  void hold(const Control* control, std::optional<Vec2> point = std::nullopt);
  /// Keeps one of any number of further fingers at a point of the plane, whatever is there.
  void touch(int finger, Vec2 point);
  void tilt(float lean) { tilt_ = lean; }
  void press_back() { back_ = true; }

  /// Tells the game; once before each frame.
  void report();

 private:
  struct Finger {
    const void* purpose;  ///< The control that it is for; null for a numbered one.
    int id;
    Vec2 point;
    bool wanted = true, down = false;
  };

  std::vector<Finger> fingers_;
  int next_id_ = 1000;
  float tilt_ = 0;
  bool back_ = false;
};

}  // namespace playtest
