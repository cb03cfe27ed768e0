#pragma once

#include <string>
#include <vector>

#include "content/campaigns/campaigns.h"
#include "engine/input/input.h"

namespace playtest {

/// Scenes by build index for a chooser on its own: a menu and a gameplay scene that are empty (the latter with a
/// few steps of preparation), and between them a selection scene that shows the campaign's chooser over a sky.
std::vector<engine::SceneRecipe> level_panel_scenes(const content::Campaign& campaign);

/// Saves pictures of the chooser of each campaign at 16:9, 4:3 and 21:9: as it opens on a fresh store, and on one in
/// which levels 1..`open_levels` are open as it opens, two steps on, and loading.
void shoot_level_panels(const std::vector<const content::Campaign*>& campaigns, const std::string& folder,
                        int open_levels = 4);

}  // namespace playtest
