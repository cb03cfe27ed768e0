/*
 * Picks the builder of a campaign's level chooser by comparing the campaign's key with a short
 * table, and falls back on the card carousel for a key that is not there.
 */
#include "content/screens/level_panels.h"

#include "content/screens/choosers.h"

namespace content {

engine::Object& add_level_panel(engine::Object& holder, const Campaign& campaign) {
  using namespace screens;
  using Builder = engine::Object& (*)(engine::Object&, const Campaign&);
  const std::pair<std::string_view, Builder> by_key[] = {
      {"fares", add_slide_panel}, {"market", add_row_panel}, {"site", add_pager_panel}, {"water", add_map_panel}};
  for (const auto& [key, build] : by_key) {
    if (key == campaign.key) return build(holder, campaign);
  }
  return add_carousel_panel(holder, campaign);
}

}  // namespace content
