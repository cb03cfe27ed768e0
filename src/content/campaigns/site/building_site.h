#pragma once

#include "content/campaigns/campaigns.h"

namespace content {

/// The Farm's campaign of the car mode: the work machines of the quarry and the building site.
Campaign building_site();

}  // namespace content
