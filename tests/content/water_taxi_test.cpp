/*
 * Drives the water campaign's levels by their on-screen controls, one with a lever and one with
 * pedals. The tests wait for a control to show before using it, then read the result from the Boat
 * component on the player's body. The lever's resting values come from shipconrols, so the
 * expectations follow the game's own notches.
 */
#include "content/campaigns/water/water_taxi.h"

#include "controllers/boat/boat.h"
#include "engine/ui/levers.h"
#include "game/core/player.h"
#include "game/vehicles/ship_throttle.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

using game::shipconrols;

class WaterTaxi : public LevelTrialTest {
 protected:
  static const controllers::Boat& boat() { return first_live<game::Player>()->body()->get<controllers::Boat>(); }
  void hold_lever_at(float value, float seconds) {
    // The lever is looked up once and has to be showing already. The condition below is never
    // true, so the hold is renewed for the full time.
    const auto* lever = static_cast<const Slider*>(showing_control("ThrottleLever"));
    (void)run_until([] { return false; }, seconds, [&] { hands.hold(lever, lever->point_of(value)); });
  }
};

TEST_F(WaterTaxi, AtTheHelmTheLeverDrivesTheBoatAndItsNotchStopsIt) {
  open(content::water(), 1);
  ASSERT_TRUE(run_until([] { return showing_control("ThrottleLever") != nullptr; }, 8));
  EXPECT_TRUE(showing_control("SteerLeft") && showing_control("HornBtn"));
  EXPECT_FALSE(showing_control("Throttle") || showing_control("Brake")) << "a boat has no pedals";
  run_seconds(2);
  EXPECT_LT(boat().speed(), 1) << "it starts at stop";

  hold_lever_at(0.78f, 6);  // Pushed past full ahead, it stays at full ahead.
  const auto& lever = *static_cast<const Slider*>(showing_control("ThrottleLever"));
  EXPECT_FLOAT_EQ(lever.value(), shipconrols::full_ahead);
  EXPECT_GT(boat().speed(), 30);
  // A lever let go 0.01 from the stop has to count as stopped, since a finger seldom lands exactly
  // on it.
  hold_lever_at(shipconrols::stop + 0.01f, 0.2f);
  run_seconds(15);
  EXPECT_LT(boat().speed(), 1) << "in the notch it stops";
  // Pulled further back than the astern notch, the lever settles on the notch, and the boat's
  // signed speed turns negative.
  hold_lever_at(0.07f, 5);
  EXPECT_FLOAT_EQ(lever.value(), shipconrols::slow_astern);
  EXPECT_LT(boat().forward_speed(), -5);
}

TEST_F(WaterTaxi, TheAmphibiousCarKeepsItsPedalsAfloat) {
  open(content::water(), 3);
  ASSERT_TRUE(run_until([] { return showing_control("Throttle") != nullptr; }, 8));
  EXPECT_FALSE(showing_control("ThrottleLever"));
  // The car starts on land, so the level is played until the state reports water, for at most 120
  // seconds.
  ASSERT_TRUE(play_until([] { return game::state().water; }, 120)) << "it reaches the sea";
  run_seconds(3);
  EXPECT_TRUE(boat().is_afloat());
  EXPECT_TRUE(showing_control("Throttle") && !showing_control("ThrottleLever"));
}

}  // namespace
}  // namespace playtest
