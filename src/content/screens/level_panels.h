#pragma once

#include "content/campaigns/campaigns.h"
#include "engine/scene/object.h"

namespace content {

/// Adds the level chooser of a campaign under `holder`, an object at the centre of an interface canvas of the
/// selection scene, and returns it inactive: activating it starts the chooser. Each chooser has its own back
/// button to the menu and its own loading panel. The Bus Line, the Ice-cream Round and any campaign not named
/// below get the card carousel; Fares the slide selector; Market Day the card row; the Building Site the pager;
/// the Water Taxi the map.
engine::Object& add_level_panel(engine::Object& holder, const Campaign& campaign);

}  // namespace content
