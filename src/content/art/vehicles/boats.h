#pragma once

#include "content/art/mesh_kit.h"
#include "controllers/roads/road_graph.h"
#include "engine/scene/object.h"

namespace content {

enum class BoatKind { water_taxi, jet_ski };

/// Beam, height above the keel and length in metres.
Vec3 boat_size(BoatKind kind);

/// The looks alone, facing +Z with the bottom of its keel at the origin. Its child "Body" holds "Body/Glass" and
/// "Body/Driver"; the water taxi's also holds "Body/CannonMount", an empty object where a gun would stand on the
/// foredeck, facing ahead.
Object& make_boat_model(Object& parent, BoatKind kind);

/// A boat that the player can drive, on water whose calm surface is at `water_level`: with Rigidbody, BoxCollider,
/// Boat (steered by the driving controls), BoatEffects, CameraSubject and a child "Horn" with an AudioSource. The pose
/// is within `parent`, its height that of the water.
Object& make_boat(Object& parent, BoatKind kind, const controllers::Pose& pose, float water_level);

/// A harbour ferry, 18 m long, for the traffic on the bay: a blue hull with two white decks and a funnel.
MeshPtr ferry_mesh();

/// A paddle wheel about the X axis, `radius` to its blade tips, for the amphibious car's stern.
MeshPtr paddle_wheel(float radius);

}  // namespace content
