#include <gtest/gtest.h>

#include <cstdlib>

#include "support/vehicle_screens.h"

namespace playtest {
namespace {

/// Only on request, since it needs OpenGL ES: ODDJOBS_PICTURES=folder.
TEST(VehicleScreenPictures, AreSavedOnRequest) {
  const char* folder = std::getenv("ODDJOBS_PICTURES");
  if (!folder) GTEST_SKIP() << "ODDJOBS_PICTURES names no folder";
  save_vehicle_screen_pictures(folder);
}

}  // namespace
}  // namespace playtest
