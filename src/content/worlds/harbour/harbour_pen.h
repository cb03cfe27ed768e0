#pragma once

#include "content/worlds/harbour/harbour_plan.h"
#include "engine/scene/object.h"

namespace content::harbour {

/// The gate of the pen: a striped steel barrier that rises out of the drive to close the pen, and sinks into it again.
/// It hangs below an anchor, scaled so that the barrier's local height runs from `sunk` (its top level with the drive:
/// the pen is open) to `raised` (the pen is shut), which are the heights that the duel's gate tween uses.
struct PenGate {
  static constexpr float sunk = 14, raised = 15.68f;
  static constexpr float scale = 2;  ///< Of the anchor: the barrier stands 3.4 m tall when raised.

  Object& anchor;
  Object& barrier;  ///< Begins sunk, with a kinematic body and a collider.
};

/// Adds the gate below `parent`, sunk.
PenGate add_pen_gate(Object& parent);

/// People on top of the pen's far walls who have come to watch, some waving.
void add_pen_crowd(Object& parent);

}  // namespace content::harbour
