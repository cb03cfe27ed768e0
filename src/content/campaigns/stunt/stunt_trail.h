#pragma once

#include "content/campaigns/campaigns.h"

namespace content {

/// The Farm's campaign of the cycle mode: a bicycle on raised trails over the fields, with pads, jumps, hazards, a
/// collapsing bridge and a creature that gives chase.
Campaign stunt();

}  // namespace content
