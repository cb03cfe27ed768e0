/*
 * Drives cars through simulated seconds on the proving ground and checks where they end up, how
 * fast they go and how often they were put back. make_car puts a body, a collider and a recovery
 * under the controller that a test asks for, and drive sets the one set of driver controls that
 * the cars share. The tests with a ComputerDriver leave those controls alone and give it waypoints
 * or a target instead. Most results depend on the order of the steps, since a car carries its
 * speed and place from one step to the next.
 */
#include "controllers/car/car_controller.h"
#include "controllers/car/car_recovery.h"
#include "controllers/car/computer_driver.h"
#include "engine/input/input.h"
#include "support/proving_ground.h"

namespace controllers {
namespace {

class CarTest : public ProvingGround {
 protected:
  template <class Controller = CarController>
  static Controller& make_car(Pose pose = {}, const CarSettings& settings = {}) {
    Object& object = spawn("Car", pose.position, {0, pose.heading, 0});
    Rigidbody& body = object.add<Rigidbody>();
    body.mass = 1200;
    body.centre_of_mass = {0, 0.45f, 0};
    // The box spans heights 0.85 ± 0.55, so its underside is 0.3 above the car's origin.
    object.add<BoxCollider>(Vec3{1.8f, 1.1f, 4}, Vec3{0, 0.85f, 0}).friction = 0.05f;
    object.add<CarRecovery>();
    return object.add<Controller>(settings);
  }
  void drive(const DriverControls& controls, float seconds) {
    // The assignment replaces the whole set, so fields that a call leaves out go back to their
    // defaults. The controls stay set when the seconds are over and act on any later run_seconds.
    driver_controls() = controls;
    run_seconds(seconds);
  }
};

TEST_F(CarTest, TheBrakeStopsItAndThenReversesUnlessItHasAGearbox) {
  CarController &plain = make_car(), &geared = make_car({{10, 0, 0}}, {.has_gearbox = true});
  drive({.throttle = 1}, 10);
  EXPECT_NEAR(plain.speed(), 80, 0.5f);
  EXPECT_NEAR(plain.object().position().x, 0, 0.05f);
  drive({.brake = 1}, 2);
  EXPECT_LT(plain.speed(), 0.1f);
  // The same pedal held for longer drives the plain car backwards, while the geared one stands
  // until the throttle goes negative.
  drive({.brake = 1}, 3);
  EXPECT_NEAR(plain.forward_speed(), -22, 0.5f);
  EXPECT_NEAR(plain.speed(), 22, 0.5f);
  EXPECT_LT(geared.speed(), 0.1f);
  drive({.throttle = -1}, 3);
  EXPECT_NEAR(geared.forward_speed(), -22, 0.5f);
}

TEST_F(CarTest, ItHoldsStillOnASlopeAndStopsWhenControlIsTakenAway) {
  obstacle({50, 5, 0}, {30, 1, 30}, {12, 0, 6});
  CarController &parked = make_car({{50, 6, 0}}), &moving = make_car();
  parked.player_control = false;
  drive({.throttle = 1}, 3);
  const Vec3 place = parked.object().position();
  // The throttle is still at 1 here, so the car has to stop because control is gone and not
  // because the pedal was let go.
  moving.player_control = false;
  run_seconds(20);
  EXPECT_TRUE(is_near(parked.object().position(), place, 0.03f));
  EXPECT_LT(moving.speed(), 0.01f);
}

TEST_F(CarTest, OnlyTheSteeringThatIsSwitchedOnSteers) {
  const std::pair<DriverControls, float> cases[] = {
      {{.arrow_steer = -1}, -1},
      {{.wheel_steer = -0.5f}, 0},
      {{.wheel_steer = -0.5f, .use_steering_wheel = true}, -0.5f},
      {{.use_tilt = true}, 1},
  };
  const CarController& car = make_car();
  // The tilt stays at 1 through all the cases, so the first three also show that it is ignored
  // until use_tilt is set.
  input().report_tilt(1);
  for (const auto& [controls, steering] : cases) {
    drive(controls, 1);
    EXPECT_FLOAT_EQ(car.chassis().steering(), steering);
  }
}

TEST_F(CarTest, ItIsPutBackWhenOverturnedFallenOrWedged) {
  Object& car = make_car().object();
  CarRecovery& recovery = car.get<CarRecovery>();
  drive({.throttle = 1}, 4);
  drive({}, 10);
  const Vec3 stopped = car.position();
  car.set_position(stopped + y_axis * 2.f);
  car.set_local_euler({0, 0, 180});
  run_seconds(4);
  EXPECT_GT(car.up().y, 0.99f);
  // With a tolerance of 5, the car must stand 7 to 17 behind the place where it was turned over,
  // so righting it on the spot would fail.
  EXPECT_TRUE(is_near(car.position(), stopped - z_axis * 12.f, 5));

  recovery.choose_place = [](const Pose&) { return Pose{{-20, 0, 0}, 90}; };
  car.set_position({600, 0, 0});
  run_seconds(3);
  EXPECT_TRUE(is_near(car.position(), {-20, 0, 0}, 0.05f));
  EXPECT_NEAR(car.heading(), 90, 0.1f);

  // The inner faces are at x = -22.1 and -17.9. The car is 4 long and heads along x, which leaves
  // it about 0.1 at either end.
  for (const float x : {-22.6f, -17.4f}) obstacle({x, 1, 0}, {1, 2, 10});
  drive({.throttle = 1}, 6);
  EXPECT_EQ(recovery.recoveries(), 2) << "leaning on a wall is not being wedged";
  drive({.brake = 1}, 4);
  EXPECT_EQ(recovery.recoveries(), 3);
}

TEST_F(CarTest, AComputerDriverBacksAwayFromAWallAndFollowsItsWaypoints) {
  // The near face is at z = 2.5 and the car's nose at 2, so there is no room to steer round the
  // wall without backing first.
  obstacle({0, 1, 3}, {8, 2, 1});
  SimpleCarController& car = make_car<SimpleCarController>();
  ComputerDriver& driver = car.object().add<ComputerDriver>(ComputerDriverSettings{.loops = false});
  driver.waypoints = {{30, 0, 10}, {60, 0, 60}, {0, 0, 80}};
  run_seconds(35);
  EXPECT_EQ(driver.next_waypoint, 3u);
  EXPECT_TRUE(is_near(car.object().position(), {0, 0, 80}, 6));

  driver.target = spawn("Prey", {-200, 0, 80});
  run_seconds(6);
  EXPECT_GT(car.current_speed(), 40);
  car.set_enabled(false);
  run_seconds(2);
  EXPECT_LT(car.current_speed(), 0.1f);
  EXPECT_NEAR(car.object().position().y, 0, 0.02f);
}

TEST_F(CarTest, AComputerDriverThatRamsBacksOffAfterEachTouchAndComesAgain) {
  SimpleCarController& car = make_car<SimpleCarController>();
  ComputerDriver& driver =
      car.object().add<ComputerDriver>(ComputerDriverSettings{.cruising_speed = 30, .recoil_seconds = 2});
  Object& prey = spawn("Prey", {0, 0, 30});
  prey.add<BoxCollider>(Vec3{2, 2, 4}, y_axis);
  driver.target = prey;
  float nearest = 1e9f;
  bool backed = false, came_again = false;
  for (int frame = 0; frame < 30 * 12; ++frame) {
    run_frames(1);
    const float distance = flat_distance(car.object().position(), prey.position());
    nearest = std::min(nearest, distance);
    // The flags latch in order: nearest is a minimum and stays below 5 once reached, and
    // came_again needs backed, so the speed of the first approach doesn't count as a return.
    if (nearest < 5 && car.forward_speed() < -2) backed = true;
    if (backed && car.forward_speed() > 10) came_again = true;
  }
  EXPECT_LT(nearest, 5) << "it reaches its prey";
  EXPECT_TRUE(backed);
  EXPECT_TRUE(came_again);
}

TEST_F(CarTest, TheSameInputsGiveTheSameGame) {
  const auto play = [this] {
    // The old engine has to go first. make_unique builds the new one before the assignment lets go
    // of the old, so without this line two would exist at once.
    game.reset();
    game = std::make_unique<Engine>(std::vector<SceneRecipe>{}, 1);
    lay_out();
    for (int i = 0; i < 12; ++i) {
      Object& crate = spawn("Crate", {float(i % 4) - 1, 0.5f + float(i / 4), 20});
      crate.add<BoxCollider>(Vec3{0.95f});
      crate.add<Rigidbody>().mass = 20;
    }
    make_car();
    drive({.throttle = 1}, 3);
    drive({.throttle = 1, .arrow_steer = 1}, 6);
    // The crates start at z = 20, so this proves that the car hit them and that the compared
    // hashes cover a real pile-up.
    EXPECT_GT(find("Crate")->position().z, 21);
    return scene().state_hash();
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace controllers
