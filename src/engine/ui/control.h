#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// A rectangle around its object that takes a finger, and keeps it until the finger lifts or the control is hidden.
/// By itself it is a panel that keeps touches from what lies behind it. The object's other behaviours get the pointer
/// handlers. It takes nothing while it is disabled, inactive or scaled to 0.
class Control : public Behaviour {
 public:
  struct Touch {
    Vec2 point;  ///< In the object's space.
    /// Set when keys stand in for the finger: where the direction keys among them point.
    std::optional<Vec2> key_direction;
  };

  explicit Control(Vec2 size) : size(size) {}

  bool is_showing() const { return is_live() && !object().collapsed(); }
  bool is_held() const { return held_; }
  virtual bool looks_pressed() const { return false; }
  bool covers(Vec2 plane_point) const;
  /// In the plane, for an upright control.
  Rect area() const;
  /// It is showing, and a finger on its middle would land on it.
  bool is_reachable() const;

  /// Every control that is showing, the one in front first.
  static std::vector<Control*> showing();
  /// The one that a finger there would land on; null when there is none.
  static Control* at(Vec2 plane_point);

  Vec2 size;
  KeySet keys = 0;  ///< The keys that press it.

 protected:
  virtual void pressed(const Touch&) {}
  /// Each frame while it is held, the first included.
  virtual void dragged(const Touch&) {}
  /// `completed` when the finger was lifted on it, rather than beside it or by force.
  virtual void released(bool /*completed*/) {}

 private:
  friend class TouchRouter;

  bool held_ = false;
};

}  // namespace engine
