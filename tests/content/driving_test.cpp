/*
 * Drives the town levels by touch to check steering, gears, fuel, coins, time pick-ups, knocks and
 * traffic. Tests start either from a free drive, which begin_free_drive opens in a restarted
 * session, or from a numbered bus level. put_at moves the vehicle straight to a place, so that a
 * test need not drive there. The game state is shared and can be written directly, which is how
 * fuel, vehicle and steering mode are set up.
 */
#include "content/worlds/town/town_plan.h"
#include "controllers/car/car_controller.h"
#include "controllers/paths/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/levers.h"
#include "game/core/countdown.h"
#include "game/core/progress_store.h"
#include "support/play_test.h"

namespace playtest {
namespace {

using game::state;

class Driving : public PlayTest {
 protected:
  void begin_free_drive() {
    session.restart();
    session.open_free_drive(shipped_levels("bus", 1).front());
    session.run_seconds(0.2f);
  }

  static float speed() { return body().get<controllers::Car>().forward_speed(); }
};

TEST_F(Driving, OneSteeringModeIsOnAtATimeWhoeverSetsIt) {
  begin_free_drive();
  // Arrows and wheel are told by whether their controls can be pressed. Tilt has no control of its
  // own, so it is told by its effect: two seconds of throttle with the device tilted must turn the
  // vehicle more than 5 degrees, and in the other modes must not.
  const auto expect_mode = [&](int mode) {
    EXPECT_EQ(can_press("SteerLeft"), mode == game::arrow_steering);
    EXPECT_EQ(can_press("SteeringWheel"), mode == game::wheel_steering);
    // Each trial starts from the depot, so the heading can be measured from 0.
    put_at(content::town::depot);
    (void)run_until([] { return false; }, 2,
                    [&] {
                      session.hands.hold(showing_control("Throttle"));
                      session.hands.tilt(1);
                    });
    EXPECT_EQ(turn_between(0, body().heading()) > 5, mode == game::tilt_steering);
  };
  // The order in which the switch goes round, beginning after the arrows that a drive opens with.
  for (const int mode : {game::wheel_steering, game::tilt_steering, game::arrow_steering}) {
    ASSERT_TRUE(tap("SteeringSwitch"));
    expect_mode(mode);
  }
  // Here the mode is written to the state without the button, and the controls must still follow
  // it.
  state().i = game::wheel_steering;
  session.run_frame();
  expect_mode(game::wheel_steering);
}

TEST_F(Driving, TheGearLeverSwapsThePedalAndNeutralTakesTheDriveAway) {
  begin("bus", 1);
  const auto shift_to = [&](float value) {
    const auto* lever = static_cast<const Slider*>(showing_control("GearLever"));
    // The finger goes to the point on the lever that stands for the value: 0.5 is neutral and 1 is
    // reverse.
    session.hands.hold(lever, lever->point_of(value));
    session.run_seconds(0.2f);
  };
  hold({"Throttle"}, 1);
  EXPECT_GT(speed(), 5);
  shift_to(0.5f);
  hold({"Throttle"}, 2);
  EXPECT_NEAR(speed(), 0, 0.5f);
  shift_to(1);
  EXPECT_FALSE(can_press("Throttle"));
  hold({"Reverse"}, 2);
  EXPECT_LT(speed(), -5);
}

TEST_F(Driving, APumpServesOnlyTheBalanceThatItAsksForAndNeverTakesMoreThanThereIs) {
  struct Case {
    int carsno, coins, coins_after;
    bool refuelled;
  };
  // Vehicle 2 pays 100 and vehicle 3 pays 70, each tried with the exact sum and with one coin
  // less. Vehicle 1 is not served even with 500.
  for (const Case& c : {Case{2, 100, 0, true},
                        {2, 99, 99, false},
                        {3, 70, 0, true},
                        {3, 69, 69, false},
                        {0, 70, 20, true},  // The bike's pump asks to see 70, and charges 50.
                        {0, 50, 50, false},
                        {1, 500, 500, false}}) {
    SCOPED_TRACE(testing::Message() << "vehicle " << c.carsno << " with " << c.coins);
    begin("bus", 1);
    state().carsno = c.carsno;
    state().fuelamount = 0.3f;
    set_coins(c.coins);
    put_at(content::town::station_pump);
    session.run_seconds(11);
    EXPECT_EQ(game::coins::balance(), c.coins_after);
    EXPECT_EQ(state().fuelamount == 1, c.refuelled);
    EXPECT_TRUE(can_press("PauseBtn"));
    // Served or refused, the vehicle must be able to drive away from the pump.
    hold({"Throttle"}, 1);
    EXPECT_GT(speed(), 5);
  }
}

TEST_F(Driving, ACoinIsTakenOnceAndIsStillThereAfterARestart) {
  begin_free_drive();
  const size_t coins_before = scene().find_all_tagged("point").size();
  hold({"Throttle"}, 5);
  // Collected coins drop out of the search by tag, so the difference is the number taken.
  const int taken = int(coins_before - scene().find_all_tagged("point").size());
  EXPECT_GE(taken, 3);
  session.restart();
  // Each coin is worth 10, so three taken leave a balance of 30 after the restart.
  EXPECT_EQ(game::coins::balance(), taken * 10);
}

TEST_F(Driving, EachTimePickUpComesBackTwentySecondsAfterItsOwnCollection) {
  begin("bus", 10);
  const ObjectRef first = find("t1"), second = find("t2");
  for (const ObjectRef pickup : {first, second}) {
    const float before = state().timer;
    put_at({flat(pickup->position()), 0});
    session.run_seconds(0.2f);
    // The clock runs on during the 0.2 seconds at the pick-up, and the tolerance of 0.3 covers
    // that.
    EXPECT_NEAR(state().timer - before, body().get<game::timerincrease>().bonus_seconds(), 0.3f);
    put_at(content::town::depot);
    session.run_seconds(5);
  }
  // The first is collected at about 0 seconds and the second at about 5.2. This wait ends at 20.4,
  // past the first one's return at 20 but before the second's at 25.2; five seconds more reach
  // 25.4.
  session.run_seconds(10);
  EXPECT_TRUE(first->active() && !second->active());
  session.run_seconds(5);
  EXPECT_TRUE(second->active());
}

TEST_F(Driving, AHardKnockJoltsTheBonnetViewAndAGentleOneDoesNot) {
  begin_free_drive();
  const Object& jolt = *find("BonnetJolt");
  // A unit quaternion without rotation has a w of 1 or -1, so a smaller size means that the view
  // is turned.
  const auto turned = [&jolt] { return std::abs(jolt.local_rotation().w) < 0.999999f; };
  for (const auto& [speed, jolts] : {std::pair{4.f, false}, {14.f, true}}) {
    SCOPED_TRACE(speed);
    put_at(content::town::depot);
    const Vec3 ahead = body().position() + body().forward() * 6.f + y_axis * 1.f;
    Object& wall = spawn("Wall", ahead, {0, body().heading(), 0});
    wall.add<BoxCollider>(Vec3{8, 2, 0.5f});
    body().get<Rigidbody>().set_velocity(body().forward() * speed);
    // Remembered once seen, because the jolt settles again. At the lower speed of 4 the six metres
    // to the wall take the 1.5 seconds allowed.
    bool shaken = false;
    (void)run_until([&] { return shaken; }, 1.5f, [&] { shaken = shaken || turned(); });
    EXPECT_EQ(shaken, jolts);
    wall.destroy();
    session.run_seconds(1);
    EXPECT_FALSE(turned()) << "it settles";
  }
}

TEST_F(Driving, TrafficQueuesBehindAStandingBusWithoutTouchingIt) {
  begin_free_drive();
  const Vec3 place = body().position();
  session.run_seconds(90);
  EXPECT_LT(flat_distance(body().position(), place), 0.05f);
  const auto cars = scene().find_all_tagged("TrafficCar");
  // The follower sits on the parent of the tagged object. A speed below 0.1 counts as standing in
  // the queue.
  EXPECT_GE(std::count_if(
                cars.begin(), cars.end(),
                [](ObjectRef car) { return car->parent()->get<controllers::PathFollower>().current_speed() < 0.1f; }),
            2);
}

TEST_F(Driving, TheSameSeedAndTouchesGiveTheSameGame) {
  // Runs 900 frames with the autopilot at the controls and reduces the scene to one number. Equal
  // seeds must agree; seeds 7 and 8 must differ, which shows that the hash does notice a different
  // game.
  const auto hash_of = [](uint64_t seed) {
    Session run(seed);
    run.open_level(shipped_levels("bus", 2).front());
    Autopilot autopilot;
    for (int frame = 0; frame < 900; ++frame) {
      autopilot.act(run.hands);
      run.run_frame();
    }
    return scene().state_hash();
  };
  // The fixture's own session makes way for those that hash_of creates, and is started again at
  // the end.
  session.close();
  EXPECT_EQ(hash_of(7), hash_of(7));
  EXPECT_NE(hash_of(7), hash_of(8));
  session.restart();
}

}  // namespace
}  // namespace playtest
