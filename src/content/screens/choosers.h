#pragma once

#include "content/campaigns/campaigns.h"
#include "engine/scene/object.h"

/// The builders behind add_level_panel. Each returns its panel, inactive, under `holder`.
namespace content::screens {

engine::Object& add_carousel_panel(engine::Object& holder, const Campaign& campaign);
engine::Object& add_row_panel(engine::Object& holder, const Campaign& campaign);
engine::Object& add_pager_panel(engine::Object& holder, const Campaign& campaign);
engine::Object& add_slide_panel(engine::Object& holder, const Campaign& campaign);
engine::Object& add_map_panel(engine::Object& holder, const Campaign& campaign);

}  // namespace content::screens
