#pragma once

#include "content/worlds/world.h"
#include "game/scenery/street_life.h"

namespace content {

/// Fills a world's streets with traffic and pedestrians. Call it last: it keeps clear of the level's own vehicles.
/// The quiet loops (indices of the plan's traffic loops) get no traffic.
void add_street_life(Object& parent, const WorldPlan& plan, game::Player& player, game::DetailNearPlayer& details,
                     const std::vector<size_t>& quiet_loops = {});

}  // namespace content
