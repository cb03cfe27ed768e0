#pragma once

#include "content/art/model.h"
#include "engine/base/random.h"

namespace content {

enum class TreeKind { round, poplar, fir, blossom, autumn };

/// About six metres high, with a solid trunk. Turn and scale it for variety.
const Model& tree(TreeKind kind);
const Model& bush();
/// A clipped shrub in a tub.
const Model& planter();
/// A few blooms in a tuft of leaves.
Model flowers(Color color);
/// A raised bed of flowers along X.
Model flower_bed(float length, Random& random);
/// Solid, along X.
Model hedge(float length, float height = 1.1f);

}  // namespace content
