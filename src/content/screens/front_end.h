#pragma once

#include "engine/scene/scene_loader.h"

namespace content {
using engine::SceneRecipe;

/// The title menu over a live view of the Town.
SceneRecipe menu_scene();
/// The choice of mode, place and level, with the purchases of places.
SceneRecipe selection_scene();

}  // namespace content
