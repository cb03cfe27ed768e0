#pragma once

#include "content/campaigns/campaigns.h"

namespace content {

/// The Farm's campaign of the rickshaw mode: a cart of fruit behind the quad bike.
Campaign fruit_run();

}  // namespace content
