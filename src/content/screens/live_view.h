#pragma once

#include "content/worlds/world.h"

namespace content {

/// How the camera of a live view circles: a step in each frame, or one that it takes from its first frame.
enum class Circling { by_frame, by_first_frame };

/// A world going about its day behind the menus: its streets, traffic and people, seen from a camera that circles
/// slowly above `centre`.
void add_live_view(const World& world, Vec3 centre, Circling circling);

/// The steps that make add_live_view() quick, for a load over several frames.
std::vector<SceneRecipe::Step> live_view_preparations(const World& world);

}  // namespace content
