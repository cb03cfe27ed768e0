#pragma once

#include "content/campaigns/campaigns.h"

namespace content {

/// The Harbour's campaign of the car mode: ramming duels in the pen, the arena, soldiers among the containers, and
/// a chase to the ferry.
Campaign docks();

}  // namespace content
