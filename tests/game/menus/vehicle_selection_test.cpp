/*
 * Plays through the vehicle selection screen with taps and checks the five vehicles' locks, which
 * are kept as stored keys. An unlock runs in stages: the order of the vehicles is checked, a page
 * request must be answered, an advert must be watched, and the key is written last. Driving is
 * tested by calling nextlevel(), which refuses a locked vehicle and otherwise loads the game scene
 * over the following frames.
 */
#include "game/menus/vehicle_selection.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "game/core/game_controller.h"
#include "support/vehicle_screens_test.h"

namespace playtest {
namespace {

using game::select;
using game::state;

class VehicleSelection : public VehicleScreensTest {
 protected:
  void SetUp() override { open(VehicleScreen::selection); }

  static select& screen() { return find("VehicleSelection")->get<select>(); }
  // Moves forward only, so an index below the current one does nothing; a failed tap returns from
  // this helper instead of looping for ever.
  void show(int index) {
    while (screen().i < index) ASSERT_TRUE(tap("NextBtn"));
  }
};

TEST_F(VehicleSelection, TheFirstRunLocksEveryVehicleOnceAndNeverAgain) {
  // The value 100 in this key marks the first run as done; the second opening must then leave the
  // unlocked vehicle alone.
  EXPECT_EQ(stored(select::ONCE), 100);
  store(select::CAR3_UNLOCKED, 1);
  run_frame();
  open(VehicleScreen::selection);
  EXPECT_EQ(stored(select::CAR3_UNLOCKED), 1);

  // With the saved files gone the next opening is a first run again, and the key set to 1 above
  // reads 0.
  machine.files.clear();
  open(VehicleScreen::selection);
  for (const std::string_view key :
       {select::CAR2_UNLOCKED, select::CAR3_UNLOCKED, select::CAR4_UNLOCKED, select::CAR5_UNLOCKED}) {
    EXPECT_EQ(stored(key), 0) << key;
  }
}

TEST_F(VehicleSelection, StepsThroughTheFiveAndOffersWhatEachAllows) {
  // This is carsno 3 in the table below: the key names count from one, carsno from zero.
  store(select::CAR4_UNLOCKED, 1);  // the rickshaw
  // carsno, then what is offered under it.
  const std::pair<int, const char*> line[] = {
      {0, "SelectBtn"}, {1, "UnlockBtn"}, {2, "UnlockBtn"}, {3, "SelectBtn"}, {4, "UnlockBtn"}};
  for (const auto& [carsno, offered] : line) {
    SCOPED_TRACE(carsno);
    if (carsno > 0) {
      ASSERT_TRUE(tap("NextBtn"));
    }
    EXPECT_EQ(state().carsno, carsno);
    EXPECT_EQ(is_showing("Lock"), carsno == 1 || carsno == 2 || carsno == 4);
    for (const char* other : {"UnlockBtn", "SelectBtn"}) {
      EXPECT_EQ(is_showing(other), other == std::string_view(offered)) << other;
    }
    EXPECT_EQ(can_press("PreviousBtn"), carsno > 0);
    EXPECT_EQ(can_press("NextBtn"), carsno < 4);
  }
  for (const int carsno : {3, 2, 1, 0}) {
    ASSERT_TRUE(tap("PreviousBtn"));
    EXPECT_EQ(state().carsno, carsno);
  }
  EXPECT_FALSE(can_press("PreviousBtn"));
}

TEST_F(VehicleSelection, AnUnlockGoesOnlineThenThroughTheAdvertAndKeepsTheOrder) {
  show(2);
  ASSERT_TRUE(tap("UnlockBtn"));  // The cycle must come first.
  // The order is checked before the connection, so a refusal sends no request.
  EXPECT_TRUE(machine.page_requests.empty());
  EXPECT_TRUE(is_showing("UnlockRefused"));
  run_seconds(select::notice_seconds + 0.1f);
  EXPECT_FALSE(is_showing("UnlockRefused"));

  ASSERT_TRUE(tap("PreviousBtn") && tap("UnlockBtn"));
  ASSERT_EQ(machine.page_requests.size(), 1u);
  // Nothing is written while the request is out: the key and the day change after the answer and
  // the advert.
  EXPECT_EQ(stored(select::CAR2_UNLOCKED), 0);
  EXPECT_EQ(stored("Day"), 0);
  answer_pages(true);
  watch_advert();
  EXPECT_EQ(stored(select::CAR2_UNLOCKED), 1);
  EXPECT_TRUE(can_press("SelectBtn") && !is_showing("Lock") && !is_showing("UnlockBtn"));
  EXPECT_EQ(stored("Day"), 1) << "the day of the unlock is noted";
  EXPECT_EQ(stored("DayBool"), 1);

  ASSERT_TRUE(tap("NextBtn") && tap("UnlockBtn"));
  answer_pages(true);
  watch_advert();
  EXPECT_EQ(stored(select::CAR3_UNLOCKED), 1);
}

TEST_F(VehicleSelection, WithoutAConnectionNothingUnlocksAndANoticeSaysSo) {
  show(1);
  ASSERT_TRUE(tap("UnlockBtn"));
  answer_pages(false);
  EXPECT_TRUE(is_showing("NoConnection"));
  EXPECT_EQ(stored(select::CAR2_UNLOCKED), 0);
  run_seconds(select::notice_seconds + 0.1f);
  EXPECT_FALSE(is_showing("NoConnection"));
}

TEST_F(VehicleSelection, AKeyOfTwoShowsTheVehicleOpenButDoesNotCountForTheOrder) {
  store(select::CAR2_UNLOCKED, 2);
  show(1);
  EXPECT_TRUE(can_press("SelectBtn"));
  ASSERT_TRUE(tap("NextBtn") && tap("UnlockBtn"));
  EXPECT_TRUE(is_showing("UnlockRefused"));
  EXPECT_TRUE(machine.page_requests.empty());
}

TEST_F(VehicleSelection, DrivingLoadsTheGameOnceWithOneInterstitial) {
  auto& adverts = spawn("Adverts").add<CountingAdverts>();
  game::AdvertManager::instance = adverts;
  store(select::CAR3_UNLOCKED, 1);
  show(2);
  // Both calls come before a frame runs, so the second must be ignored while the first load is
  // still pending.
  screen().nextlevel();
  screen().nextlevel();
  EXPECT_EQ(adverts.interstitials, 1);
  EXPECT_EQ(state().i_GameMode, game::free_drive_mode);
  // Taken before the frames, which carry out the load.
  const int loads = scenes().loads();
  run_frame();
  run_frame();
  EXPECT_EQ(scenes().loads(), loads + 1);
  EXPECT_EQ(scenes().current_index(), game::gameplay_scene);
  // The static instance outlives this test, so it is emptied here and later tests do not find the
  // counting adverts in it.
  game::AdvertManager::instance = {};
}

TEST_F(VehicleSelection, TheBikeIsOpenFromTheStartAndTheLockedCycleCannotBeDriven) {
  show(1);
  screen().nextlevel();
  run_frame();
  EXPECT_EQ(scenes().current_index(), game::selection_scene);
  ASSERT_TRUE(tap("PreviousBtn"));
  // Same call as for the cycle, now on the bike, which needs no key.
  screen().nextlevel();
  run_frame();
  run_frame();
  EXPECT_EQ(scenes().current_index(), game::gameplay_scene);
  EXPECT_EQ(state().carsno, 0);
}

TEST_F(VehicleSelection, BackGoesToTheMenu) {
  ASSERT_TRUE(tap("BackBtn"));
  EXPECT_EQ(scenes().current_index(), game::menu_scene);
  EXPECT_TRUE(find("Menu"));
}

}  // namespace
}  // namespace playtest
