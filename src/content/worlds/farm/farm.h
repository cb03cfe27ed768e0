/*
 * Offers the farm world as a list of preparation steps and a function that fills a root object.
 */
#pragma once

#include "content/worlds/farm/farm_plan.h"

namespace content::farm {

std::vector<SceneRecipe::Step> preparations();
void build(Object& root);

}  // namespace content::farm
