#pragma once

#include "content/worlds/world.h"
#include "engine/scene/object.h"

namespace content {
using namespace engine;

/// The Farm's great gander, in the toy style of its animals and some two metres tall: it flaps along with its neck
/// stretched out ("Fly", its default clip) and lunges and pecks ("Attack"). It has a kinematic body and a collider
/// round its body and head.
Object& make_gander(Object& parent, const Pose& pose);

}  // namespace content
