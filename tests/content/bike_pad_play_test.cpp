/*
 * Rides a bicycle through a small test level by holding the controls of the on-screen pad, first
 * by hand and then by the autopilot. open_ride() builds the stage with a bike, a follow camera
 * and, on request, a bay that wins the game when the bike reaches it. The tests then hold named
 * controls and read speed, heading and position from the bike.
 */
#include "content/art/vehicles/bikes.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "controllers/bike/bike.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "playtest/album.h"
#include "playtest/layout_check.h"
#include "playtest/session.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

class BikePadPlay : public LevelTrialTest {
 protected:
  /// With a goal at the stop that lies nearest to `goal_distance` metres from the start, where one is wanted.
  void open_ride(const Screen& screen = {}, float goal_distance = 0) {
    // The state is global, so a win left from an earlier ride would otherwise end the next one at
    // once.
    game::state() = {};
    open(
        [goal_distance](content::Stage& stage) {
          const controllers::Pose start = stage.plan.free_drive_start;
          Object& bike = stage.add_bike(stage.level, content::BikeKind::bicycle, content::palette::blue, start);
          content::Stage::add_follow_camera(stage.vehicle_views, bike, content::driving_depth);
          stage.level.add<content::OnStart>(stage.start_driving());
          if (goal_distance > 0) {
            const auto& stops = stage.plan.stops;
            // Orders stops by how far they miss the wanted distance. With 160 asked for, a stop at
            // 150 misses by 10 and comes before one at 175, which misses by 15.
            const auto nearest_to_distance = [&](const content::Place& a, const content::Place& b) {
              return std::abs(flat_distance(a.position, start.position) - goal_distance) <
                     std::abs(flat_distance(b.position, start.position) - goal_distance);
            };
            // The plan must have at least one stop, as the result is dereferenced without a check.
            const content::Place& stop = *std::min_element(stops.begin(), stops.end(), nearest_to_distance);
            Object& bay = content::add_bay(stage.level, stop, {0.6f, 1.2f, 1.9f}, "Finish",
                                           {content::icons::flag, content::palette::blue, "Ride to the flag"});
            // Runs after this builder has returned, so the bike and the win action are held by
            // value. The bay can be held by reference because the component sits on it.
            bay.add<content::ui::EachFrame>([&bay, bike = ObjectRef(bike), win = stage.win_on_arrival()] {
              if (bay.active() && flat_distance(bike->position(), bay.position()) < 2) {
                // Hidden before winning, so that the active() test keeps win() from running again
                // on the next frame.
                bay.set_active(false);
                win();
              }
            });
            bay.set_active(true);
          }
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
  // remainder() brings the change into -180 to 180, so a turn from 5 to 345 degrees counts as -20
  // and not as 340. Left is negative.
  EXPECT_LT(std::remainder(bike().object().heading() - heading, 360.f), -10);
  EXPECT_GT(flat_distance(bike().object().position(), start), 8);
  (void)run_until([] { return false; }, 2, [&] { hands.hold(showing_control("Backward")); });
  EXPECT_LT(bike().current_speed(), 12);
  EXPECT_EQ(find_layout_fault(), std::nullopt);
}

TEST_F(BikePadPlay, TheAutopilotRidesThePadToTheGoal) {
  open_ride({}, 160);
  EXPECT_TRUE(play_until([] { return game::state().gamewin; }, 60));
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
