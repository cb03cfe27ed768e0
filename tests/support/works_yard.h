#pragma once

#include "engine/scene/scene_loader.h"

namespace content {
using namespace engine;

/// Each machine at work on the Town's works car park, where its controls are tried out on their own.
enum class MachineTrial { digger, dump_truck, excavator, forklift, crane, loader };

/// A gameplay scene of that machine, with its work laid out, played as level `level` of the story.
SceneRecipe works_yard_scene(MachineTrial trial, int level = 1);

}  // namespace content
