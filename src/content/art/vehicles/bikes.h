#pragma once

#include "content/art/mesh_kit.h"
#include "content/art/palette.h"
#include "controllers/roads/road_graph.h"
#include "engine/scene/object.h"

namespace content {

enum class BikeKind { motorbike, bicycle };

/// A bike to ride, facing +Z with its origin on the ground: Rigidbody, BoxCollider, Bike, CarRecovery, CarEffects,
/// CameraSubject, RightOfWay, RiderFall and a child "Horn". Its child "Lean" is the Bike's model: it holds "Body",
/// "Rider" and "Wheels", and on the bicycle the pedal "Crank", which turns with the speed. The pose is within `parent`.
Object& make_bike(Object& parent, BikeKind kind, Color paint, const controllers::Pose& pose);

}  // namespace content
