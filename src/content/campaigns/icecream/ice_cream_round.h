#pragma once

#include "content/campaigns/campaigns.h"

namespace content {

/// The Town's campaign of the cycle mode.
Campaign ice_cream_round();

}  // namespace content
