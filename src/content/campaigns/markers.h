#pragma once

#include <string>

#include "content/worlds/scene_parts.h"
#include "game/scenery/pulsing_markers.h"

namespace content {

/// How a goal is shown: on the ground, on the minimap and in the hint line.
struct Signpost {
  char32_t icon;
  Color color;
  std::string hint;
};

/// A bay for a vehicle of about that size to stop in, switched off. Its trigger has the tag; without a tag it has none.
/// The trigger is only the bay's core, standing on the ground: a vehicle that touches it stands mostly inside. Its
/// children "PulseAnchor" and "PointerAnchor" hold the painted outline and the pointer over it.
inline constexpr Vec3 bay_core{1.2f, 3, 2.5f};
Object& add_bay(Object& parent, const Pose& pose, Vec3 vehicle_size, const std::string& tag, Signpost signpost);
/// Adds the member of the pulsing family that a marker pulses with; each member has its own sizes at each level.
using PulseMember = game::PulsingMarker& (*)(Object&);
template <class Member>
game::PulsingMarker& pulse_member(Object& object) {
  return object.add<Member>();
}

/// A ring for the walker to stand in, switched off. Its trigger has the tag.
Object& add_ring(Object& parent, Vec3 position, const std::string& tag, Signpost signpost,
                 PulseMember member = pulse_member<game::scale>);

/// A goal that is a pointer alone, high over something that moves, such as a ship; switched off.
Object& add_pointer_goal(Object& parent, Vec3 position, float size, Signpost signpost);

/// The painted part of a bay alone, for a place that is no goal.
Object& add_bay_outline(Object& parent, Vec2 size, Color color);

}  // namespace content
