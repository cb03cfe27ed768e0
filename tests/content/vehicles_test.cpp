/*
 * Drives the vehicle kinds over a proving ground of boxes and ramps and checks how their bodies
 * behave. TestDrive supplies the vehicle and its car controller, and drive holds one set of
 * controls for a number of seconds. State carries over from one drive call to the next, so the
 * order of the calls within a test matters. The last two tests need no driving and look at a bus
 * door and a walking figure.
 */
#include "content/art/vehicles/vehicles.h"

#include "content/art/people.h"
#include "controllers/camera/follow_camera.h"
#include "controllers/car/car_controller.h"
#include "controllers/car/car_recovery.h"
#include "engine/audio/audio_source.h"
#include "support/test_drive.h"

namespace content {
namespace {

using namespace controllers;

class VehicleTest : public TestDrive, public testing::WithParamInterface<int> {
 protected:
  VehicleTest() : TestDrive(VehicleKind(GetParam())) {}
};

// Range leaves out its end, hence the + 1. A kind added after quad_bike is not tested until this
// bound moves.
INSTANTIATE_TEST_SUITE_P(EveryKind, VehicleTest, testing::Range(0, int(VehicleKind::quad_bike) + 1));

TEST_P(VehicleTest, StaysUprightAtFullLockAndTopSpeedAndTurnsTightlyWhenSlow) {
  drive({.throttle = 1}, 10);
  EXPECT_NEAR(car.speed(), car.settings().top_speed, 1);
  for (const float steer : {1.f, -1.f, 1.f}) drive({.throttle = 1, .arrow_steer = steer}, 2);
  EXPECT_GT(car.speed(), car.settings().top_speed * 0.85f);

  while (car.speed() > 6) drive({.brake = 1, .arrow_steer = 1}, 0.1f);
  drive({.throttle = 0.01f, .arrow_steer = 1}, 1);
  // The radius is speed over yaw rate, with km/h first turned into metres a second. At 6 km/h, or
  // 1.67 m/s, and 0.5 radians a second it is about 3.3 m.
  const float radius = car.speed() / kmh_per_metre_a_second / vehicle.get<Rigidbody>().angular_velocity().y;
  EXPECT_NEAR(radius, car.turning_radius(), 0.3f);
}

TEST_P(VehicleTest, AWallStopsItAndReverseFreesIt) {
  // The wall is 1 m thick about z 100.5, so its near face is at z 100. A vehicle 4 m long should
  // therefore come to rest with its middle near z 98.
  obstacle({0, 5, 100.5f}, {60, 10, 1});
  drive({.throttle = 1}, 14);
  EXPECT_LT(car.speed(), 1);
  EXPECT_NEAR(vehicle.position().z, 100 - vehicle_size(VehicleKind(GetParam())).z / 2, 0.2f);
  EXPECT_GE(vehicle.child("Bump").get<AudioSource>().plays(), 1);
  // Once the vehicle stands still, holding the brake drives it backwards.
  drive({.brake = 1, .arrow_steer = 1}, 3);
  EXPECT_LT(car.forward_speed(), -12);
  EXPECT_TRUE(vehicle.child("Body/Reversing lights").active());
}

TEST_P(VehicleTest, SteeringWorksItFreeOfAWallAndOfAPost) {
  for (const float width : {300.f, 0.4f}) {
    // The obstacle is placed from the vehicle's present pose, because the first round leaves it
    // somewhere else. It stands 0.2 m off the centre line, so the post is not met dead centre.
    const Pose ahead = Pose{vehicle.position(), vehicle.heading()}.moved({0.2f, 2, 12});
    Object& wall = obstacle(ahead.position, {width, 4, 0.4f}, {0, ahead.heading, 0});
    drive({.throttle = 1}, 4);
    ASSERT_LT(car.speed(), 3) << width;
    drive({.throttle = 1, .arrow_steer = -1}, 5);
    EXPECT_GT(car.speed(), 15) << width;
    wall.destroy();
    // The vehicle has to roll out before the next obstacle is set 12 m ahead of it.
    drive({}, 15);
  }
}

TEST_P(VehicleTest, GlancesOffARowOfHousesAndDrivesOn) {
  // The houses are 10 m cubes set 5 m to the left of the line, so their faces join into one wall
  // along it. The vehicle meets that wall at z 50 at an angle of 30 degrees, and its heading must
  // end near the wall's.
  const Pose row{{0, 5, 50}, 30};
  for (int house = -2; house < 30; ++house) {
    obstacle(row.point({-5, 0, float(house) * 10}), Vec3{10}, {0, row.heading, 0});
  }
  drive({.throttle = 1}, 9);
  EXPECT_NEAR(vehicle.heading(), 34, 5);
  EXPECT_GT(car.speed(), car.settings().top_speed * 0.8f);
  drive({.throttle = 1, .arrow_steer = -1}, 3);
  EXPECT_GT(car.speed(), 20) << "steering into the wall must not snag";
}

TEST_P(VehicleTest, RidesOverKerbsWithASteadyCamera) {
  // Boxes 0.32 m high centred on the ground make kerbs of 0.16 m. Using z as the yaw as well turns
  // each kerb differently, so wheels meet them at several angles.
  for (const float z : {20.f, 45.f, 70.f, 95.f}) obstacle({0, 0, z}, {60, 0.32f, 5}, {0, z, 0});
  Object& eye = spawn("Camera");
  eye.add<FollowCamera>().target = vehicle;
  drive({.throttle = 1}, 1);
  Vec3 last_step{0};
  for (int frame = 0; frame < 300; ++frame) {
    const Vec3 before = eye.position();
    drive({.throttle = 1}, 0.04f);
    // Steadiness is judged by the change between successive camera steps, not by the steps
    // themselves, so a smooth chase at speed passes and a jolt fails. The first frame has no step
    // to compare with.
    const Vec3 step = eye.position() - before;
    if (frame > 0) {
      ASSERT_TRUE(is_near(step, last_step, 0.03f)) << frame;
    }
    last_step = step;
  }
  EXPECT_GT(vehicle.position().z, 100);
  EXPECT_NEAR(turn_between(0, vehicle.heading()), 0, 2);
}

TEST_P(VehicleTest, LandsAJumpAndSurvivesBeingShovedByTraffic) {
  MeshKit kit;
  // The ramp rises 1.5 m over 12 m and ends in a sheer drop.
  kit.extrude({{50, 0}, {62, 1.5f}, {62, 0}}, 10, palette::wood);
  spawn("Ramp").add<MeshCollider>(kit.finish());
  driver_controls() = {.throttle = 1};
  float highest = 0;
  for (int frame = 0; frame < 360; ++frame) {
    run_frames(1);
    highest = std::max(highest, vehicle.position().y);
  }
  EXPECT_GT(highest, 1.2f);
  EXPECT_NEAR(car.speed(), car.settings().top_speed, 2);
  drive({}, 15);

  Object& traffic = spawn("Traffic", vehicle.to_world({-8, 0.8f, 1}));
  traffic.add<BoxCollider>(Vec3{4, 1.4f, 1.8f});
  for (int frame = 0; frame < 40; ++frame) {
    // Forty moves of 0.3 m make 12 m. The box is 4 m wide and starts 8 m to the side, so its
    // leading face begins 6 m away and sweeps on through the vehicle's place.
    traffic.translate({0.3f, 0, 0});
    drive({}, 0.04f);
  }
  drive({}, 3);
  EXPECT_LT(glm::length(vehicle.get<Rigidbody>().velocity()), 0.05f);
  EXPECT_NEAR(vehicle.position().y, 0, 0.03f);
}

using ModelTest = ProvingGround;

TEST_F(ModelTest, ABusDoorOpensAndShutsHoweverOftenItIsAsked) {
  Object& bus = make_vehicle_model(spawn("Level"), VehicleChoice::bus(2));
  const Object& leaf = bus.child("Body/Door/Rear leaf");
  for (const bool open : {false, true, false}) {
    for (int frame = 0; frame < 40; ++frame) {
      set_door_open(bus, open);
      run_frames(1);
    }
    EXPECT_EQ(leaf.local_position().z < -0.4f, open);
  }
  // The door is asked 120 times but changes twice, once to open and once to shut. Asking for the
  // state it is already in must not play the sound again.
  EXPECT_EQ(bus.child("Body/Door").get<AudioSource>().plays(), 2);
}

TEST_F(ModelTest, TheWalkersFigureFollowsItsPace) {
  const Object& figure = make_walker(spawn("Level"), {}).child("Person");
  for (const auto& [push, clip] : {std::pair{0.4f, "Walk"}, {1, "Run"}, {0, "Idle"}}) {
    walker_controls().stick = {push, 0};
    run_seconds(1);
    EXPECT_TRUE(figure.get<Animation>().is_playing(clip)) << clip;
  }
  EXPECT_GE(figure.get<AudioSource>().plays(), 5);
}

}  // namespace
}  // namespace content
