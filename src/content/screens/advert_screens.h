#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/ads/mob_ads_network.h"

namespace content {

/// The advert manager of the whole process, with the second network and the tips behind both. The first call makes
/// them, once; later calls return the same manager. Call it at launch, before the first scene.
game::MobAdsNetwork& add_advert_manager();

/// Where the banner lies, in units from the upper left corner of a safe area that high: below the coins, clear of
/// the clock, the map and every control, at 4:3 as at 21:9. Where the safe area is too short it has no size.
engine::Rect banner_area(float safe_height = engine::Screen::plane_height);

/// The question whether adverts may be personal, with a link to the privacy text. It shows only until it has an
/// answer. For the menu scene.
engine::Object& add_consent_panel(engine::Object& parent);

/// A small panel with a button for every advert there is: for behind the privacy notice. It starts hidden.
engine::Object& add_advert_buttons_panel(engine::Object& parent);

}  // namespace content
