#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// The handle of one load at a course point. While the vehicle is held there, dragging it slides the load along one
/// axis and lowers it; then the vehicle is freed, the course moves on to its next point, and the handle is spent.
class Drag2 final : public Behaviour {
 public:
  static constexpr int control_slots = 15;
  /// What the hold at the point hid: slots 0, 2 and 8 come back on, these four back to full size, and slot 1 goes.
  static constexpr SlotSet restored_controls = SlotSet::range(3, 6);
  enum Slot { held_vehicle = 7, last_stretch = 9 };

  enum class Axis { x, y, z };
  struct Row {
    int level;
    int point;  ///< Any point at level 1.
    Axis axis;
    float slide_to, lower_to;  ///< In the space of the load's parent.
    int arrowcount_after;
    int point_after;  ///< `unchanged` at level 1.
    int stretch;      ///< The `controls` slot of the next stretch of the course.
  };
  static constexpr int unchanged = -1;
  /// Null for a (level, point) without a placement.
  static const Row* row_for(int level, int point);
  /// Level 12 point 6 carries its load over a shelf: up, along, then down.
  static constexpr int carried_level = 12, carried_point = 6;
  static constexpr float carried_to_z = -77, carried_down_to = 0.67f;

  Drag2();

  void on_pointer_drag(Vec2 position) override;

  void tavrin1();
  void onepoint();
  void ending();

  ObjectRef card;   ///< The load.
  ObjectRef honey;  ///< Has a `scale` marker that level 4 starts at its third point.
  Slots controls;
  Slots obj;  ///< Slot 0 is switched on after level 12, point 6.
};

}  // namespace game
