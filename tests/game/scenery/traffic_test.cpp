/*
 * Drives traffic along its routes for set times and checks where it stands or which body it shows.
 * One car follows a path and gives way to a player, one is picked up by a road loop, and one
 * parked car changes its body. Positions follow from speed and time, so the seconds in each test
 * belong to the figures it expects.
 */
#include "game/scenery/traffic.h"

#include "controllers/paths/path_follower.h"
#include "support/engine_test.h"

namespace game {
namespace {

using SceneryTraffic = EngineTest;

TEST_F(SceneryTraffic, ACarWaitsShortOfThePlayerAndDrivesOnWhenTheWayIsClear) {
  Object &car = spawn("Car"), &player = spawn("Player", {0, 0, 20});
  car.add<controllers::PathFollower>(std::vector<Vec3>{{0, 0, 0}, {0, 0, 100}}, controllers::PathSettings{.speed = 4});
  car.add<trafficdistance>().player = player;
  run_seconds(15);
  // At 4 m/s the car needs 4 s to come within 4 m of the player at 20; the rest of the 15 s shows
  // that it waits there.
  EXPECT_NEAR(car.position().z, 16, 1);
  player.set_position({10, 0, 20});
  run_seconds(5);
  EXPECT_GT(car.position().z, 30);
}

TEST_F(SceneryTraffic, ARoadLoopWaitsForItsVehicleAndThenRepeatsAtAnEvenPace) {
  spawn("Road").add<carmove2>();
  run_seconds(1);
  // The car appears a second after the road, so the loop has to keep looking for it.
  const Object& car = spawn("Car_7");
  run_seconds(20);
  EXPECT_NEAR(car.position().z, 168, 0.01f);
  run_seconds(10);
  // 168 m in 20 s is 8.4 m/s, which would make 252 m after 30 s. Reading 42 fits a lap of 210 m,
  // or 25 s.
  EXPECT_NEAR(car.position().z, 42, 0.01f);
}

TEST_F(SceneryTraffic, AParkedCarShowsOneBodyAtATime) {
  carbody& parked = spawn("Parked").add<carbody>();
  parked.cars = {spawn("Saloon"), spawn("Van"), spawn("Taxi")};
  parked.cars.switch_off({1, 2});
  // The times add up to 19, 21, 51, 81 and 111 s, so the first change falls around 20 s and the
  // order wraps from the third body back to the first.
  for (const auto& [seconds, shown] : {std::pair{19.f, 0}, {2.f, 1}, {30.f, 2}, {30.f, 0}, {30.f, 1}}) {
    run_seconds(seconds);
    for (int body = 0; body < 3; ++body) EXPECT_EQ(parked.cars[body]->active(), body == shown);
  }
}

}  // namespace
}  // namespace game
