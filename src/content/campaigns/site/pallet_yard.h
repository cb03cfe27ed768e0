#pragma once

#include "content/art/mesh_kit.h"
#include "content/worlds/scene_parts.h"

/// What the building site's pallets are, and what they stand on. Each stands on its origin, and is taken from -Z.
namespace content::site {

/// As high as the forklift's raised forks, which slide a pallet on and off.
inline constexpr float stand_height = 1;
/// The rack's lower shelf, half way up.
inline constexpr float low_shelf = 0.5f;

MeshPtr brick_pallet();
MeshPtr timber_pallet();

/// A scaffold stand, its deck `stand_height` up, open at the front for the forks. Solid behind their reach.
Object& add_stand(Object& parent, const Pose& pose);
/// A painted square on the ground where a pallet is set down.
Object& add_pallet_spot(Object& parent, const Pose& pose);
/// A rack of one bay, open at the front: pallets stand on the ground under its low shelf, on the low shelf, and on
/// the top shelf, `stand_height` up. Solid behind the reach of the forks only.
Object& add_rack(Object& parent, const Pose& pose);

}  // namespace content::site
