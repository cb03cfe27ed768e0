#pragma once

#include <string>

#include "content/worlds/world.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

/// The pieces that every world's moving props are hung from.
namespace content {
using namespace engine;

/// A mesh under an anchor at `pivot`, so that its component can move it about its own origin.
Object& add_moving_prop(Object& root, std::string name, const Pose& pivot, MeshPtr mesh, float draw_distance);

/// Shifts a prop's anchor so that the prop stays where it is, at the local position that its component expects.
Object& at_local(Object& prop, Vec3 local);

/// A lamp that blinks, such as a crane's or a lighthouse's; `halo` is the size of its glow in metres.
void add_beacon(Object& root, Vec3 position, Color color, float halo);

}  // namespace content
