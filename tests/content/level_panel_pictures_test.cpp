#include <cstdlib>

#include "content/campaigns/campaigns.h"
#include "support/engine_test.h"
#include "support/level_panel_shots.h"

namespace playtest {
namespace {

// Set LEVEL_PANEL_SHOTS to a folder to save pictures of every level chooser there.
TEST(LevelPanelPictures, AreSavedOnRequest) {
  const char* folder = std::getenv("LEVEL_PANEL_SHOTS");
  if (!folder) GTEST_SKIP() << "LEVEL_PANEL_SHOTS is not set";
  std::vector<const content::Campaign*> campaigns;
  for (const content::Campaign& campaign : content::campaigns()) campaigns.push_back(&campaign);
  shoot_level_panels(campaigns, folder);
}

}  // namespace
}  // namespace playtest
