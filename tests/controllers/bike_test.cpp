/*
 * Rides a bike built from bare parts over flat ground and ramps and checks its speed, steering,
 * lean and rider. Tests write to the bike's public inputs, such as throttle and steering, and
 * those stay set until they are changed. Running the scene then moves the rigid body, while the
 * lean appears on the model below it. Tests that make several bikes in turn destroy the old one
 * and run a frame before the next.
 */
#include "controllers/bike/bike.h"

#include "support/proving_ground.h"

namespace controllers {
namespace {

class BikeTest : public ProvingGround {
 protected:
  static Bike& make_bike(Vec3 at = Vec3{0}, const BikeSettings& settings = motorbike) {
    Object& object = spawn("Bike", at);
    Rigidbody& body = object.add<Rigidbody>();
    body.mass = 1000;
    body.centre_of_mass = {0, 0.5f, 0};
    // The box reaches from 0.35 m to 1.25 m above the ground, so the hull itself clears the floor
    // and low edges.
    object.add<BoxCollider>(Vec3{0.5f, 0.9f, 1.8f}, Vec3{0, 0.8f, 0}).friction = 0.05f;
    Bike& bike = object.add<Bike>(settings);
    bike.model = object.add_child("Model");
    // The test of the thrown rider expects exactly this seat position again, so the two have to
    // change together.
    bike.rider = bike.model->add_child("Rider", {0, 1, -0.1f});
    return bike;
  }
};

TEST_F(BikeTest, ItStandsAtRestAndRollsToAStop) {
  Bike& bike = make_bike();
  run_seconds(5);
  EXPECT_GT(bike.object().up().y, 0.999f);
  EXPECT_TRUE(is_near(bike.object().position(), Vec3{0}, 0.05f));
  bike.throttle = 1;
  run_seconds(3);
  EXPECT_GT(bike.current_speed(), 30);
  bike.throttle = 0;
  run_seconds(20);
  EXPECT_LT(bike.current_speed(), 0.1f);
  EXPECT_GT(bike.object().up().y, 0.999f);
}

TEST_F(BikeTest, ItKeepsToItsSpeedLimitAndShiftsIntoAHigherGear) {
  struct Case {
    BikeSettings settings;
    float power, limit, throttle;
    bool shift;
    float kmh;
  };
  const Case cases[] = {
      {motorbike, 30, 60, 1, false, 60}, {motorbike, 25, 35, 0.68f, false, 35}, {motorbike, 35, 50, 1.1f, false, 50},
      {motorbike, 30, 60, 1, true, 78},  {bicycle, 22, 38, 1, false, 38},
  };
  // A bike should settle at its limit whatever its power or throttle. Shifting raises that by 1.3,
  // from 60 to 78.
  for (const Case& c : cases) {
    Bike& bike = make_bike({}, c.settings);
    bike.power = c.power;
    bike.speed_limit = c.limit;
    bike.throttle = c.throttle;
    bike.shift = c.shift;
    run_seconds(25);
    EXPECT_NEAR(bike.current_speed(), c.kmh, 1) << c.limit << (c.shift ? " shifted" : "");
    EXPECT_NEAR(bike.object().position().x, 0, 0.1f);
    // The next bike starts from the same place, so this one has to be gone first.
    bike.object().destroy();
    run_frames(1);
  }
}

TEST_F(BikeTest, MorePowerPullsHarder) {
  // They stand 10 m apart so that they cannot touch.
  Bike &weak = make_bike(), &strong = make_bike({10, 0, 0});
  weak.power = 25;
  strong.power = 35;
  weak.throttle = strong.throttle = 1;
  run_seconds(2);
  EXPECT_GT(strong.current_speed(), weak.current_speed() + 4);
}

TEST_F(BikeTest, ItTurnsBothWaysLeaningInAndDoesNotTip) {
  for (const float steering : {-1.f, 1.f}) {
    Bike& bike = make_bike();
    bike.throttle = 1;
    run_seconds(3);
    bike.steering = steering;
    float turned = 0, heading = bike.object().heading();
    for (int frame = 0; frame < 30 * 6; ++frame) {
      run_frames(1);
      // The remainder keeps the count right across north: from 359 to 1 the difference is -358,
      // which becomes 2. Without it a full circle would add up to nothing.
      turned += std::remainder(bike.object().heading() - heading, 360.f);
      heading = bike.object().heading();
      ASSERT_GT(bike.object().up().y, 0.99f) << "frame " << frame;
    }
    // Multiplying by the steering makes a turn to either side positive, so one bound serves both.
    EXPECT_GT(turned * steering, 270) << "three quarters of a circle in six seconds at full speed";
    EXPECT_GT(bike.lean() * steering, 15);
    // The body stays upright and the model alone tilts. The product is the sine of the tilt
    // towards the body's right, so 0.25 is about 14 degrees.
    EXPECT_GT(glm::dot(bike.model->up(), bike.object().right()) * steering, 0.25f) << "it leans into the turn";
    EXPECT_GT(bike.current_speed(), 25);
    bike.object().destroy();
    run_frames(1);
  }
}

TEST_F(BikeTest, AHeadingSetOutrightDoesNotJerkTheLean) {
  Bike& bike = make_bike();
  bike.throttle = 1;
  run_seconds(3);
  // Turning 80 degrees between two frames would look like an enormous turning rate if the lean
  // were worked out from the change of heading.
  bike.object().set_local_euler({0, 80, 0});
  float most = 0;
  for (int frame = 0; frame < 10; ++frame) {
    run_frames(1);
    most = std::max(most, std::abs(bike.lean()));
  }
  EXPECT_LT(most, 2);
  EXPECT_NEAR(bike.object().heading(), 80, 1);
}

TEST_F(BikeTest, BackwardThrottleBrakesAndThenBacks) {
  Bike& bike = make_bike();
  bike.throttle = 1;
  run_seconds(8);
  const float z = bike.object().position().z;
  // The forward throttle is still fully on, so the backward one has to win over it.
  bike.backward_throttle = -1;
  float slowest = 100, stopped_at = 0;
  for (int frame = 0; frame < 30 * 2; ++frame) {
    run_frames(1);
    // The speed has no sign, so it falls to almost nothing and then grows again as the bike backs.
    // The lowest reading marks where it stopped.
    if (bike.current_speed() < slowest) {
      slowest = bike.current_speed();
      stopped_at = bike.object().position().z;
    }
  }
  EXPECT_LT(slowest, 1);
  EXPECT_LT(stopped_at - z, 12) << "stopped from 60 km/h within 12 m";
  bike.throttle = 0;
  run_seconds(3);
  EXPECT_LT(bike.chassis().forward_velocity(), -2);
  EXPECT_GT(bike.current_speed(), 5) << "its speed is never negative";
}

TEST_F(BikeTest, ItClimbsARamp) {
  // Pitched by 14 degrees, the 30 m slab starts below the ground and ends about 6 m up. The deck
  // after it has its top at 5.7 m, so a height above 5 means that the bike climbed the ramp.
  obstacle({0, 2, 40}, {6, 1, 30}, {-14, 0, 0});
  obstacle({0, 5.2f, 95}, {6, 1, 80});
  Bike& bike = make_bike();
  bike.throttle = 1;
  run_seconds(8);
  EXPECT_GT(bike.object().position().y, 5);
  EXPECT_GT(bike.current_speed(), 45) << "hardly slowed by the climb";
}

TEST_F(BikeTest, TheRiderIsThrownOffAndSeatedAgain) {
  Bike& bike = make_bike();
  bike.throttle = 1;
  run_seconds(3);
  bike.throw_rider();
  float highest = 0;
  for (int frame = 0; frame < 30 * 3; ++frame) {
    run_frames(1);
    highest = std::max(highest, bike.rider->position().y);
  }
  // The seat is 1 m up, so the rider must really fly and not just slide off.
  EXPECT_GT(highest, 1.4f);
  EXPECT_NEAR(bike.rider->position().y, 0.15f, 0.05f) << "it lies on the ground";
  EXPECT_GT(flat_distance(bike.rider->position(), bike.object().position()), 2);
  // Seating has to restore both the parent and the local place, or the rider would not follow the
  // model's lean.
  bike.seat_rider();
  EXPECT_TRUE(is_near(bike.rider->local_position(), {0, 1, -0.1f}, 1e-4f));
  EXPECT_EQ(bike.rider->parent(), bike.model);
}

TEST_F(BikeTest, TheSameInputsGiveTheSameGame) {
  const auto play = [this] {
    // The old engine goes before the new one is made, since the assignment alone would have both
    // alive at once. Both runs then start from equal arguments and the same ground, so any
    // difference in the hash comes from the simulation.
    game.reset();
    game = std::make_unique<Engine>(std::vector<SceneRecipe>{}, 1);
    lay_out();
    Bike& bike = make_bike();
    bike.throttle = 1;
    run_seconds(3);
    bike.steering = 1;
    run_seconds(4);
    return scene().state_hash();
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace controllers
