#pragma once

#include "content/campaigns/campaigns.h"

namespace content {

/// The Harbour's campaign of the rickshaw mode: boats, a jet ski and an amphibious car on the bay.
Campaign water();

}  // namespace content
