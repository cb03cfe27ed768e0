#pragma once

#include "content/art/model.h"
#include "engine/base/random.h"

/// The heaps, stacks, cabins and cranes of quarries, building sites and docks. Models stand on their origin and face
/// +Z.
namespace content {

Model rock_heap(float radius, Random& random);
Model gravel_heap(float radius, Color color);
Model timber_stack(float length);
/// A hopper on legs that takes rocks from above.
Model hopper();
/// A site cabin with a window and a door.
Model site_cabin(Color wall);
/// A mast and jib, without its trolley; `crane_jib_height` above the foot.
Model tower_crane_mast(Color paint);
inline constexpr float crane_jib_height = 24;
/// The jib that turns on top of the mast; the hook hangs `crane_jib_length` out.
MeshPtr crane_jib(Color paint);
inline constexpr float crane_jib_length = 20;
/// A cone, with a red and white band.
const Model& traffic_cone();

}  // namespace content
