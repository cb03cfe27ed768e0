/*
 * Gives the harbour's preparation steps and fills a root object with it.
 */
#pragma once

#include "content/worlds/harbour/harbour_plan.h"

namespace content::harbour {

std::vector<SceneRecipe::Step> preparations();
void build(Object& root);

}  // namespace content::harbour
