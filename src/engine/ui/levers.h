#pragma once

#include "engine/scene/action.h"
#include "engine/ui/control.h"

namespace engine {

/// A lever whose handle goes where the finger is. A key throws it to its far end.
class Slider : public Control {
 public:
  /// `from` and `to` are where the handle is at 0 and at 1, in the object's space.
  Slider(Vec2 size, Object& handle, Vec2 from, Vec2 to);

  float value() const { return value_; }
  /// Keeps it within 0..1 and raises `on_change` if it differs.
  void set_value(float value);
  void set_value_quietly(float value);
  /// Where in the plane a finger gives that value.
  Vec2 point_of(float value) const { return object().to_world({glm::mix(from_, to_, value), 0}); }

  Event on_change;

 protected:
  void pressed(const Touch& touch) override;
  void dragged(const Touch& touch) override;
  virtual float settled(float value) const { return value; }

 private:
  ObjectRef handle_;
  Vec2 from_, to_;
  float value_ = 0;
};

/// A lever with a number of fixed positions, both ends included.
class Scrollbar final : public Slider {
 public:
  using Slider::Slider;

  int steps = 3;

 private:
  float settled(float value) const override { return std::round(value * float(steps - 1)) / float(steps - 1); }
};

/// A thumb stick that springs back.
class Stick final : public Control {
 public:
  Stick(Vec2 size, Object& knob, float travel) : Control(size), travel(travel), knob_(knob) {}

  /// At most 1 long; +Y is up.
  Vec2 value() const { return value_; }

  const float travel;  ///< How far from the middle the finger is at full deflection.

 private:
  void dragged(const Touch& touch) override;
  void released(bool) override { set_value(Vec2{0}); }
  void set_value(Vec2 value);

  ObjectRef knob_;
  Vec2 value_{0};
};

/// A wheel that a finger turns about its hub, and that returns when it is let go.
class SteeringWheel final : public Control {
 public:
  static constexpr float full_lock_degrees = 110;

  SteeringWheel(Vec2 size, Object& rim) : Control(size), rim_(rim) {}

  /// -1 at full left lock, 1 at full right lock.
  float value() const { return turn_ / full_lock_degrees; }

  void on_update() override;

 private:
  void pressed(const Touch& touch) override { last_point_ = touch.point; }
  void dragged(const Touch& touch) override;
  void released(bool) override;
  void turn_to(float degrees);

  ObjectRef rim_;
  Vec2 last_point_{0};
  float turn_ = 0;  ///< Clockwise.
};

}  // namespace engine
