/*
 * Offers the town's loading steps, and builds it under a root.
 */
#pragma once

#include "content/worlds/town/town_plan.h"

namespace content::town {

std::vector<SceneRecipe::Step> preparations();
void build(Object& root);

}  // namespace content::town
