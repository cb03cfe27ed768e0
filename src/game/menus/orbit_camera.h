#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// On the showroom's moving view: a finger dragged sideways swings the view round a pivot, about the vertical. When
/// it starts, it hangs the view below "camParent", which it makes at the pivot under the view's parent.
class MoveCam final : public Behaviour {
 public:
  /// Degrees about the vertical for a drag of `pixels` to the right.
  static float turn_for(float pixels, float tumbleSensitivity, bool naturalMotion) {
    return naturalMotion ? pixels * tumbleSensitivity : -pixels * tumbleSensitivity;
  }

  void on_start() override;
  void on_update() override;

  /// The finger that swings the view, in the interface plane: first down, then wherever it has been dragged.
  void press(Vec2 position);
  void drag(Vec2 position);
  void release() { held_x_.reset(); }

  ObjectRef target;                 ///< The pivot.
  float tumbleSensitivity = 0.25f;  ///< Degrees a pixel.
  bool naturalMotion = false;       ///< The view swings the way of the finger, instead of the other way.
  ObjectRef camParent;              ///< Made when it starts.

 private:
  std::optional<float> held_x_;  ///< Pixels, while a finger is down.
  float last_x_ = 0;             ///< Where the finger was when the view last turned.
};

}  // namespace game
