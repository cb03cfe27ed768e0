#pragma once

#include "content/campaigns/stage.h"

namespace content {

/// The chosen vehicle in the whole world, with coins to find, fuel to buy and no clock.
void add_free_drive(Stage& stage);

}  // namespace content
