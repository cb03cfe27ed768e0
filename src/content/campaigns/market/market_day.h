#pragma once

#include "content/campaigns/campaigns.h"

namespace content {

/// Market Day: walk to the shopping cart, drive it round the market hall's shelves, put the shopping in the basket
/// and pay at the till; from level 5 draw the money at the cash machine first.
Campaign market_day();

}  // namespace content
