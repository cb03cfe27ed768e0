#pragma once

#include "content/campaigns/campaigns.h"

namespace content {

/// The Town's campaign of the car mode: passenger routes and shifts at the depot.
Campaign bus_line();

}  // namespace content
