#include "content/art/vehicles/bikes.h"
#include "content/campaigns/story.h"
#include "content/hud/bike_controls.h"
#include "controllers/bike/bike.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "playtest/album.h"
#include "playtest/layout_check.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

class BikePadPlay : public LevelTrialTest {
 protected:
  void open_ride(const Screen& screen = {}) {
    game::state() = {};
    open(
        [](content::Stage& stage) {
          const controllers::Pose start = stage.plan.free_drive_start;
          Object& bike = content::make_bike(stage.level, content::BikeKind::bicycle, content::palette::blue, start);
          Object& spare = content::make_bike(stage.level, content::BikeKind::bicycle, content::palette::blue,
                                             {start.position + Vec3{0, -50, 0}, 0});
          spare.set_active(false);
          content::Stage::add_follow_camera(stage.vehicle_views, bike, content::driving_depth);
          content::ui::add_bike_pad(stage.hud.playing, bike, spare);
          content::add_opening(stage, "Test Ride", "Ride the bicycle.");
        },
        1, screen);
  }
  static controllers::Bike& bike() { return engine::find("Bicycle")->get<controllers::Bike>(); }
};

TEST_F(BikePadPlay, AThumbOnForwardRidesAndOnLeftTurns) {
  open_ride();
  const Vec3 start = bike().object().position();
  (void)run_until([] { return false; }, 2, [&] { hands.hold(showing_control("Forward")); });
  EXPECT_GT(bike().current_speed(), 15);
  const float heading = bike().object().heading();
  (void)run_until([] { return false; }, 0.6f,
                  [&] {
                    hands.hold(showing_control("Forward"));
                    hands.hold(showing_control("Left"));
                  });
  EXPECT_LT(std::remainder(bike().object().heading() - heading, 360.f), -10);
  EXPECT_GT(flat_distance(bike().object().position(), start), 8);
  (void)run_until([] { return false; }, 2, [&] { hands.hold(showing_control("Backward")); });
  EXPECT_LT(bike().current_speed(), 12);
  EXPECT_EQ(find_layout_fault(), std::nullopt);
}

/// Only on request, since it needs OpenGL ES: ODDJOBS_PICTURES=folder.
TEST_F(BikePadPlay, PicturesOfThePadAreSavedOnRequest) {
  const char* folder = std::getenv("ODDJOBS_PICTURES");
  if (!folder) GTEST_SKIP() << "ODDJOBS_PICTURES names no folder";
  for (const Screen shape : {Screen{1280, 720}, Screen{1024, 768}, Screen{1680, 720}}) {
    open_ride(shape);
    Album album(folder, formatted("bike_pad_{}x{}", shape.width, shape.height));
    (void)run_until([] { return false; }, 3,
                    [&] {
                      hands.hold(showing_control("Forward"));
                      hands.hold(showing_control("Right"));
                    });
    album.take("riding");
    EXPECT_EQ(find_layout_fault(), std::nullopt) << shape.width << "x" << shape.height;
    album.save_contact_sheet();
  }
}

}  // namespace
}  // namespace playtest
