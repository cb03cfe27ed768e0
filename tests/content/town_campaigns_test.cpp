/*
 * Plays two town campaigns through the on-screen controls and checks what the player ends up with.
 * A test begins a level and puts the player's body at a pose taken from the town plan. It then
 * runs the session for a while and reads the shared game state, the coin balance or the dialogs.
 * Poses are shifted with moved, so the offsets are in the frame of the spot and not of the world.
 */
#include "content/worlds/town/town_plan.h"
#include "engine/physics/rigidbody.h"
#include "game/core/progress_store.h"
#include "game/scenery/crossing_watch.h"
#include "support/play_test.h"

namespace playtest {
namespace {

using game::state;
using Fares = PlayTest;
using IceCreamRound = PlayTest;

// Skews of -5 and 6 fall on either side of heading 0, where the angle wraps, so a plain
// subtraction of headings would fail one of them.
TEST_F(Fares, ASpotTakesOnlyARickshawThatIsCloseAndStraightAlsoAcrossNorth) {
  struct Case {
    Vec3 offset;
    float skew;
    bool completes;
    const char* hint;
  };
  // The first spot of level 1 faces north.
  for (const Case& c : {Case{{0, 0, 1}, -5, true, ""},
                        {{0, 0, 0}, 6, true, ""},
                        {{0, 0, 0}, -9, false, "Crooked"},
                        {{0, 0, -1.6f}, 0, false, "middle"}}) {
    SCOPED_TRACE(c.skew);
    begin("fares", 1);
    put_at(content::town::post_office.moved(c.offset, c.skew));
    session.run_seconds(14);
    EXPECT_EQ(state().count == 2, c.completes);
    EXPECT_NE(first_live<game::Goal>()->hint.find(c.hint), std::string::npos);
  }
}

TEST_F(Fares, TheStationChargesOnceForAVisitAndRefusesWithoutTheMoney) {
  // 499 is one coin short of the price of 500. With 1000, the first visit leaves 500 and the
  // second leaves 0; with 499 the balance stays put.
  for (const int coins : {499, 1000}) {
    const bool pays = coins >= 500;
    begin("fares", 1);
    set_coins(coins);
    state().fuelamount = 0.3f;
    put_at(content::town::station_pump.moved({0, 0, -8}));
    ASSERT_TRUE(run_until([] { return bool(find("WaitingBar")); }, 20,
                          [&] {
                            // The throttle is let go above 1.5 so that the rickshaw creeps in and
                            // does not overshoot the pump.
                            if (body().get<Rigidbody>().velocity().z < 1.5f)
                              session.hands.hold(showing_control("Throttle"));
                          }));
    session.run_seconds(5.5f);
    EXPECT_EQ(find("StationRefusal")->collapsed(), pays);

    // It opens again under the rickshaw, which has not moved.
    session.run_seconds(60);
    EXPECT_EQ(game::coins::balance(), pays ? coins - 500 : coins);
    EXPECT_EQ(state().fuelamount == 1, pays);
    EXPECT_TRUE(can_press("Throttle") && can_press("PauseBtn"));

    // One frame 5 m away ends the visit, so coming back counts as a new one and charges again.
    put_at(content::town::station_pump.moved({0, 0, -5}));
    session.run_frame();
    put_at(content::town::station_pump);
    session.run_seconds(5);
    EXPECT_EQ(game::coins::balance(), pays ? 0 : coins);
  }
}

TEST_F(IceCreamRound, StandingInTheRoadLosesToTrafficAndContinueGoesOnFromTheKerb) {
  begin("icecream", 3);
  const auto kerb_distance = [] { return body().get<game::CrossingWatch>().distance_to_street(body().position()); };
  // The distance is negative inside the street, so this walks the cart 2.4 m past the kerb.
  ASSERT_TRUE(play_until([&] { return kerb_distance() < -2.4f; }));
  ASSERT_TRUE(wait_for_dialog("GameOverDialog", 60) && tap("ContinueBtn"));
  session.run_seconds(1);
  EXPECT_GT(kerb_distance(), 1);
  EXPECT_TRUE(play_until([] { return state().gamewin; }) && wait_for_dialog("LevelCompleteDialog", 10));
}

TEST_F(IceCreamRound, TheCartDoesNotPassThroughAHedge) {
  begin("icecream", 1);
  put_at({{-106.5f, 0, 20}, content::west});
  hold({"Pedal"}, 10);
  // The cart starts at x -106.5 facing west, so ten seconds of pedalling may gain it less than 2
  // m.
  EXPECT_GT(body().position().x, -108.5f);
}

}  // namespace
}  // namespace playtest
