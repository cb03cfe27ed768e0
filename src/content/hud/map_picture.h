#pragma once

#include "content/worlds/world.h"
#include "engine/render/texture.h"

namespace content {

/// A world's plan drawn from above, with north up; made once for each plan.
TexturePtr map_picture(const WorldPlan& plan);

}  // namespace content
