#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "game/core/level_steps.h"

namespace game {
using namespace engine;

/// On the course vehicle: each "Point" trigger holds it and snaps it to the level's spot for the current point, where
/// a load is placed by drag; the "endingpoint" trigger holds it at the end of the course and stops the countdown.
class levelcompl final : public Behaviour {
 public:
  static constexpr int control_slots = 7;
  static constexpr SlotSet shrunk_controls = SlotSet::range(0, 3), hidden_controls{4, 5};
  enum Slot { end_object = 6 };
  /// Every spot is this high above the vehicle's parent.
  static constexpr float spot_height = 0.324f;

  struct Spot {
    int level;
    int point;  ///< Any point at level 1.
    float x, z, yaw;
  };
  /// Null for a (level, point) without a spot.
  static const Spot* spot_for(int level, int point);

  void on_trigger_enter(Collider& other) override;

  Slots control;

 private:
  void hold(Collider& trigger);
};

/// A tap target that, while the vehicle is held at a course point, flies away along the line of sight when tapped.
class buttoncode final : public Behaviour {
 public:
  void on_start() override;
  void on_update() override;
  void btnok();

  Ref<Collider> col;
};

}  // namespace game
