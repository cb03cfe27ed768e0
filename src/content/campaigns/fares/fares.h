#pragma once

#include "content/campaigns/campaigns.h"

namespace content {

/// The Town's campaign of the rickshaw mode.
Campaign fares();

}  // namespace content
