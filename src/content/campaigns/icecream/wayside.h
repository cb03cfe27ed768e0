#pragma once

#include "content/worlds/world.h"
#include "game/scenery/named_arrows.h"

/// What the ice-cream cart meets on its way.
namespace content {

/// Something solid, 1.7 m wide; the number chooses what.
void add_roadworks(Object& parent, const Pose& pose, int number);

/// A family that waddles to and fro across the path there.
void add_ducks(Object& parent, const Pose& path);

/// An arrow on the ground that slides ahead and back, to show a beginner the way.
void add_sliding_arrow(Object& parent, const Pose& pose, const game::move::Slide& slide);

/// "Ice cream Cycle With Baby": children who wave at someone arriving in that pose. In its default clip they get their
/// ice creams and jump for joy.
Object& add_waiting_children(Object& parent, const Pose& pose, int first_look);

}  // namespace content
