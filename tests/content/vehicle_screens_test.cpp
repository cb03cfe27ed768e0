/*
 * Goes through the vehicle selection and the showroom as a player would, by tapping their buttons.
 * The free drive tests unlock vehicles in the progress store, step to one with NextBtn and drive
 * off, then check the body's name, its controls and its fuel. The layout test steps through both
 * screens in several screen shapes without driving. The chosen vehicle is held in the shared state
 * as carsno, which the loops read to know when to stop tapping.
 */
#include "support/vehicle_screens_test.h"

#include "content/campaigns/campaigns.h"
#include "controllers/bike/bike.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/core/player.h"
#include "game/core/progress_store.h"
#include "game/menus/showroom.h"
#include "game/menus/vehicle_selection.h"
#include "game/missions/fuel.h"
#include "playtest/layout_check.h"

namespace playtest {
namespace {

using game::state;

// drive_off must come before has_fuel, which reads the body of the live player and does not check
// that there is one.
class IntoFreeDrive : public VehicleScreensTest {
 protected:
  /// Drives off in what the screen chose, and says what it is.
  std::string drive_off() {
    EXPECT_TRUE(tap("SelectBtn"));
    run_seconds(1);
    // An advert may or may not come up here, and while it shows it must be watched before the
    // drive can go on.
    if (can_press("CloseAdvertBtn")) watch_advert();
    EXPECT_EQ(scenes().current_index(), game::gameplay_scene);
    EXPECT_EQ(state().i_GameMode, game::free_drive_mode);
    const auto player = first_live<game::Player>();
    // Returning a name that matches no vehicle makes the caller's comparison fail, where going on
    // would dereference null.
    if (!player || !player->body()) return "nothing";
    // A bike is ridden on its own pad, and the car's pedals and steering stand aside.
    const bool on_a_bike = player->body()->try_get<controllers::Bike>();
    const std::pair<const char*, bool> controls[] = {{"Forward", true},    {"Left", true},
                                                     {"Shift", true},      {"Throttle", false},
                                                     {"SteerLeft", false}, {"SteeringSwitch", false}};
    for (const auto& [control, of_the_bike] : controls) {
      // A control must show exactly when its kind matches the vehicle's. On a bike, Forward gives
      // true == true and shows, and Throttle gives true == false and does not; in a car both turn
      // round.
      EXPECT_EQ(showing_control(control) != nullptr, on_a_bike == of_the_bike) << control;
    }
    for (int frame = 0; frame < 3 * 30; ++frame) {
      // The hold is renewed before every frame, and the control is looked up afresh each time.
      hands.hold(showing_control(on_a_bike ? "Forward" : "Throttle"));
      run_frame();
    }
    // The speed is read from Car even on a bike, so a bike's body has to carry that component too.
    EXPECT_GT(player->body()->get<controllers::Car>().speed(), 10);
    EXPECT_EQ(find_layout_fault(), std::nullopt);
    return player->body()->name();
  }
  static bool has_fuel() {
    // Either a fuel price or a fuel component on the body counts, so a false result means that
    // both are absent.
    return game::Fuelanimation::price() > 0 || first_live<game::Player>()->body()->try_get<game::fuel>();
  }
};

TEST_F(IntoFreeDrive, TheSelectionsVehiclesTakeTheirFuel) {
  const std::tuple<int, const char*, bool> vehicles[] = {
      {0, "Motorbike", true}, {1, "Bicycle", false}, {2, "Hatchback", true}, {3, "Rickshaw", true}, {4, "Bus", false}};
  for (const auto& [carsno, name, fuelled] : vehicles) {
    SCOPED_TRACE(name);
    open(VehicleScreen::selection);
    // All four locks are opened first, so that stepping on with NextBtn ends on a vehicle that can
    // be selected. For carsno 0 no tap is needed.
    for (const std::string_view key : {game::select::CAR2_UNLOCKED, game::select::CAR3_UNLOCKED,
                                       game::select::CAR4_UNLOCKED, game::select::CAR5_UNLOCKED}) {
      store(key, 1);
    }
    while (state().carsno < carsno) ASSERT_TRUE(tap("NextBtn"));
    EXPECT_EQ(drive_off(), name);
    EXPECT_EQ(has_fuel(), fuelled);
  }
}

TEST_F(IntoFreeDrive, AShowroomCarTakesNoFuelButACampaignAfterItDoes) {
  for (const int car : {2, 8}) {  // carsno 2 is also the campaigns' fuelled car
    SCOPED_TRACE(car);
    open(VehicleScreen::showroom);
    // The keys count one lower than carsno: carno1 opens car 2 and carno7 opens car 8.
    store("carno1", 1);
    store("carno7", 1);
    while (state().carsno < car) ASSERT_TRUE(tap("NextBtn"));
    EXPECT_EQ(drive_off(), car == 2 ? "Taxi" : "Sports");
    EXPECT_FALSE(has_fuel());
  }
  // The showroom drives above left no fuel price. Choosing a campaign level must set one again, or
  // the campaign would run without fuel.
  content::campaigns().front().choose(1);
  EXPECT_GT(game::Fuelanimation::price(), 0);
}

using VehicleScreenLayout = VehicleScreensTest;

TEST_F(VehicleScreenLayout, EveryStepOfBothScreensFitsEveryShapeOfScreen) {
  const std::pair<VehicleScreen, int> screens[] = {{VehicleScreen::selection, 5}, {VehicleScreen::showroom, 9}};
  const Screen shapes[] = {{.width = 1280, .height = 720},
                           {.width = 1024, .height = 768},
                           {.width = 1680, .height = 720},
                           {.width = 844, .height = 390}};
  for (const auto& [screen, steps] : screens) {
    for (const Screen& shape : shapes) {
      SCOPED_TRACE(shape.width);
      open(screen);
      input().set_screen(shape);
      // A screen of 5 steps takes 4 taps, so the last step is checked without a further tap. The
      // frame run before the check lets the screen take in the new shape or step.
      for (int step = 0; step < steps; ++step) {
        run_frame();
        EXPECT_EQ(find_layout_fault(), std::nullopt) << step;
        if (step + 1 < steps) {
          ASSERT_TRUE(tap("NextBtn"));
        }
      }
    }
  }
}

}  // namespace
}  // namespace playtest
