/*
 * Plays through the car showroom by tapping its buttons, and checks what is shown, what is stored
 * and how many coins are left. Counting from 0, cars 1 to 5 open by watching an advert and cars 6
 * to 8 by paying coins. The tests walk forward from car 0, which a fresh opening of the screen
 * shows. The last one swings the camera and the turntable by touches given frame by frame.
 */
#include "game/menus/showroom.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/text_mesh.h"
#include "game/core/game_controller.h"
#include "game/core/progress_store.h"
#include "game/menus/orbit_camera.h"
#include "support/engine_test.h"
#include "support/vehicle_screens_test.h"

namespace playtest {
namespace {

using game::carunlocking;
using game::state;

class Showroom : public VehicleScreensTest {
 protected:
  void SetUp() override { open(VehicleScreen::showroom); }

  static carunlocking& showroom() { return find("Showroom")->get<carunlocking>(); }
  // Steps forward only, so a test must ask for cars in rising order. A failed tap ends the loop,
  // because ASSERT_TRUE returns from this helper, though not from the calling test.
  void show(int car) {
    while (showroom().i < car) ASSERT_TRUE(tap("NextBtn"));
  }
  // Earns the difference to the wanted balance: with 5000 in hand, a target of 6999 earns 1999.
  static void set_coins(int amount) { game::coins::earn(amount - game::coins::balance()); }
  static std::string balance_text() { return find("Balance")->get<TextMesh>().text; }
};

TEST_F(Showroom, StepsThroughTheNineWithTheirViews) {
  // The view that shows each car: the moving one for the first four, in its pose for that car.
  constexpr int views[carunlocking::cars] = {0, 0, 0, 0, 1, 2, 0, 0, 3};
  for (int car = 0; car < carunlocking::cars; ++car) {
    SCOPED_TRACE(car);
    if (car > 0) {
      ASSERT_TRUE(tap("NextBtn"));
    }
    // Outlasts the glide of the moving view, whose position is compared below.
    run_seconds(1.1f);
    EXPECT_EQ(state().carsno, car);
    EXPECT_EQ(&Camera::main()->object(), showroom().cam[views[car]].get());
    if (car < carunlocking::poses) {
      EXPECT_TRUE(engine::is_near(showroom().cam[0]->local_position(), showroom().positons[size_t(car)]));
    }
    for (int other = 0; other < carunlocking::cars; ++other) {
      EXPECT_EQ(showroom().Carno[other]->active(), other == car) << other;
    }
    EXPECT_EQ(can_press("PreviousBtn"), car > 0);
    EXPECT_EQ(can_press("NextBtn"), car < carunlocking::cars - 1);
  }
  for (int car = carunlocking::cars - 2; car >= 0; --car) {
    ASSERT_TRUE(tap("PreviousBtn"));
    EXPECT_EQ(state().carsno, car);
  }
  EXPECT_FALSE(can_press("PreviousBtn"));
}

TEST_F(Showroom, TheRewardOpensTheSecondToSixthCars) {
  EXPECT_EQ(stored("carno"), 1);
  // The first key starts at 1 and opens at 2; the others open at 1. The loop taps on before each
  // unlock, so the first key belongs to car 1 and the last to car 5.
  const std::pair<const char*, int> keys[] = {{"carno", 2}, {"carno1", 1}, {"carno2", 1}, {"carno3", 1}, {"carno4", 1}};
  for (const auto& [key, open_value] : keys) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(tap("NextBtn"));
    EXPECT_TRUE(is_showing("Lock") && is_showing("RewardHint") && !is_showing("SelectBtn"));
    ASSERT_TRUE(tap("UnlockBtn"));
    watch_advert();
    EXPECT_EQ(stored(key), open_value);
    EXPECT_TRUE(can_press("SelectBtn") && !is_showing("Lock") && !is_showing("UnlockBtn"));
  }
  // Opening the screen again shows that the unlock was stored and not just drawn.
  open(VehicleScreen::showroom);
  EXPECT_EQ(stored("carno"), 2);
  show(1);
  EXPECT_TRUE(can_press("SelectBtn"));
}

TEST_F(Showroom, ACarIsBoughtWithExactlyItsPriceAndRefusedWithOneCoinLess) {
  const std::tuple<int, const char*, int> sales[] = {{6, "carno5", 5000}, {7, "carno6", 7000}, {8, "carno7", 10000}};
  for (const auto& [car, key, price] : sales) {
    SCOPED_TRACE(car);
    show(car);
    EXPECT_EQ(find("BuyBtn")->child("Text").get<TextMesh>().text, std::to_string(price));
    set_coins(price - 1);
    ASSERT_TRUE(tap("BuyBtn"));
    EXPECT_EQ(game::coins::balance(), price - 1);
    EXPECT_EQ(stored(key), 0);
    EXPECT_TRUE(is_showing("NotEnoughCoins") && !is_showing("SelectBtn"));
    run_seconds(carunlocking::notice_seconds + 0.1f);
    EXPECT_FALSE(is_showing("NotEnoughCoins"));

    set_coins(price);
    ASSERT_TRUE(tap("BuyBtn"));
    EXPECT_EQ(game::coins::balance(), 0);
    EXPECT_EQ(stored(key), 1);
    EXPECT_TRUE(can_press("SelectBtn") && !is_showing("BuyBtn") && !is_showing("Lock"));
    // With the price in hand again, Lock() on a car already bought must take nothing.
    set_coins(price);
    showroom().Lock();
    EXPECT_EQ(game::coins::balance(), price);
  }
}

TEST_F(Showroom, TheAdvertKeyAddsThreeHundredCoinsEachTime) {
  EXPECT_EQ(balance_text(), "0");
  for (int press = 0; press < 3; ++press) {
    ASSERT_TRUE(tap("AddCoinsBtn"));
    watch_advert();
  }
  EXPECT_EQ(game::coins::balance(), 3 * carunlocking::coin_reward);
  EXPECT_EQ(balance_text(), "900");
}

TEST_F(Showroom, ALockedCarCannotBeDrivenAndBackGoesToTheMenu) {
  show(1);
  // Called directly, past the buttons, so the refusal has to come from the method itself; the
  // frame gives a scene load the chance to happen.
  showroom().selet();
  run_frame();
  EXPECT_EQ(scenes().current_index(), game::selection_scene);
  ASSERT_TRUE(tap("BackBtn"));
  EXPECT_EQ(scenes().current_index(), game::menu_scene);
}

TEST_F(Showroom, ADragSwingsTheMovingViewRoundTheTableOrTurnsTheTableBelowAViewThatStandsStill) {
  // Across two units of the plane, 144 pixels: 36 degrees either way.
  for (const auto& [car, swings] : {std::pair{0, true}, {4, false}}) {
    SCOPED_TRACE(car);
    show(car);
    run_seconds(1.1f);
    EXPECT_EQ(is_showing("DragHint"), car == 0);
    Object& table = *find("Turntable");
    const float table_before = table.local_euler().y;
    const Vec3 view_before = Camera::main()->object().position();
    for (int frame = 0; frame <= 10; ++frame) {
      // Eleven touches from x = -2 to 0: the first sets the start, and the ten after it move 0.2
      // units each, 2 units in total.
      hands.touch(1, {-2 + 0.2f * float(frame), 1});
      run_frame();
    }
    EXPECT_FALSE(is_showing("DragHint"));
    const float table_turn = std::remainder(table.local_euler().y - table_before, 360.f);
    if (swings) {
      EXPECT_NEAR(table_turn, 0, 0.7f) << "a finger stops the table";
      const game::MoveCam& orbit = showroom().cam[0]->get<game::MoveCam>();
      EXPECT_NEAR(std::remainder(orbit.camParent->local_euler().y, 360.f), 36, 3);
      const Vec3 view = Camera::main()->object().position();
      EXPECT_GT(glm::distance(view, view_before), 4) << "the view has come round";
      // An equal distance to the table before and after means the view went round it rather than
      // away from it.
      EXPECT_NEAR(glm::distance(view, table.position()), glm::distance(view_before, table.position()), 0.01f);
    } else {
      EXPECT_NEAR(table_turn, -36, 3);
      EXPECT_TRUE(engine::is_near(Camera::main()->object().position(), view_before));
    }
    run_frame();  // let go
    const float released = table.local_euler().y;
    run_seconds(1);
    // With no finger down the table turns by itself, about 15 degrees in a second.
    EXPECT_NEAR(std::remainder(table.local_euler().y - released, 360.f), 15, 1);
  }
  // The glides between the first four cars go on below the swung pivot, round the table from where it was left.
  ASSERT_TRUE(tap("PreviousBtn"));
  run_seconds(1.1f);
  EXPECT_EQ(&Camera::main()->object(), showroom().cam[0].get());
  EXPECT_TRUE(engine::is_near(showroom().cam[0]->local_position(), showroom().positons[3]));
}

}  // namespace
}  // namespace playtest
