#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace engine {

/// Gives each finger to the control, or else the collider, that it first touched, and lets keys stand in for fingers.
class TouchRouter {
 public:
  /// Called by the engine once in each frame.
  void route(const Input& input);

 private:
  static constexpr int keyboard = -1;

  /// A finger, or the keyboard, on something.
  struct Grip {
    int finger;
    Vec2 position;
    ObjectRef object;
    Ref<Control> control;  ///< Empty on a collider.
    bool ended = false;
  };

  void route_finger(const FingerEvent& event);
  void route_keys(KeySet keys);
  void begin(Grip grip);
  void drag(Grip& grip);
  void end(Grip& grip, bool lifted);
  Control::Touch touch_of(const Grip& grip) const;

  std::vector<Grip> grips_;
  KeySet keys_ = 0;
};

}  // namespace engine
