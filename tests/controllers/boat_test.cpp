/*
 * Launches boats on open water and checks how they float, plane, turn and stop. A test sets the
 * boat's input, which holds until it is replaced, and runs the scene before reading speed, height
 * or heading. Height is measured at the object's origin, which is the bottom of the hull box, so a
 * boat at rest sits at minus its draught. Boats in the same scene are launched well apart so that
 * they do not meet.
 */
#include "controllers/boat/boat.h"

#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace controllers {
namespace {

/// Open water at height 0, calm unless a test asks for the swell, and a quay wall to the north.
class BoatTest : public EngineTest {
 protected:
  // Position and swell are the two things that tests vary. With a swell of 0 the water is flat,
  // which lets the draught be checked to a few centimetres.
  static Boat& launch(Vec3 position = Vec3{0}, float swell = 0) {
    Object& object = spawn("Boat", position);
    Rigidbody& body = object.add<Rigidbody>();
    body.mass = 900;
    body.centre_of_mass = {0, 0.5f, 0};
    object.add<BoxCollider>(Vec3{2, 1.2f, 5}, Vec3{0, 0.6f, 0}).friction = 0.05f;
    return object.add<Boat>(BoatSettings{.swell = swell});
  }
  static float keel_height(const Boat& boat) { return boat.object().position().y; }
};

TEST_F(BoatTest, ItFloatsAtItsDraughtAndRidesTheSwellWithoutSinkingOrFlying) {
  Boat &calm = launch({0, 1, 0}), &rocked = launch({20, 0, 0}, 1);
  float lowest = 10, highest = -10;
  // The calm boat starts 1 m above the water, so it needs time to drop and settle. The rocked one
  // is measured after the same wait, so its launch does not count as riding the waves.
  run_seconds(6);
  for (int i = 0; i < 300; ++i) {
    run_seconds(1.f / 30);
    lowest = std::min(lowest, keel_height(rocked));
    highest = std::max(highest, keel_height(rocked));
    EXPECT_GT(rocked.object().up().y, 0.95f);
  }
  EXPECT_NEAR(keel_height(calm), -calm.settings.draught, 0.03f);
  EXPECT_LT(calm.speed(), 0.1f);
  EXPECT_GT(lowest, -calm.settings.draught - 0.4f);
  EXPECT_LT(highest, -calm.settings.draught + 0.4f);
  EXPECT_GT(highest - lowest, 0.05f);  // It does ride the waves.
}

TEST_F(BoatTest, ItPlanesAtSpeedTurnsBothWaysUprightAndStopsInTheWater) {
  struct Case {
    float steer;
    float turn_sign;
  };
  for (const Case& turn : {Case{1, 1}, Case{-1, -1}}) {
    // The first boat is still there in the second round, so the two are launched 200 m apart.
    Boat& boat = launch({turn.steer * 100, 0, 0});
    boat.input = {.throttle = 1};
    run_seconds(12);
    EXPECT_NEAR(boat.speed(), boat.settings.top_speed, 2);
    EXPECT_GT(boat.planing(), 0.9f);
    // Planing lifts the hull at least 5 cm above where it floats at rest.
    EXPECT_GT(keel_height(boat), -boat.settings.draught + 0.05f);

    const float heading = boat.object().heading();
    boat.input.steer = turn.steer;
    float least_up = 1;
    for (int i = 0; i < 60; ++i) {
      run_seconds(1.f / 30);
      least_up = std::min(least_up, boat.object().up().y);
    }
    // The sign makes a turn to either side positive. The 60 steps last 2 seconds, so this asks for
    // more than 20 degrees a second on average.
    EXPECT_GT(turn.turn_sign * turn_between(heading, boat.object().heading()), 40);
    // These bounds on the upward axis stand for a heel of between about 3 and 26 degrees at its
    // greatest.
    EXPECT_GT(least_up, 0.9f);  // It heels, but only so far.
    EXPECT_LT(least_up, 0.999f);

    boat.input = {};
    run_seconds(15);
    EXPECT_LT(boat.speed(), 0.5f);
  }
}

TEST_F(BoatTest, AtLowSpeedItTurnsTightlyAndGoesAstern) {
  Boat& boat = launch();
  EXPECT_LT(boat.turning_radius_at(5), boat.turning_radius_at(40) / 2.5f);
  boat.input = {.throttle = 0.3f, .steer = 1};
  run_seconds(8);
  // After 8 seconds the boat should be going round in a circle. Staying within 20 m of the launch
  // shows that the circle is small, and having moved from this point shows that the boat has not
  // simply stopped.
  const Vec3 start_circle = boat.object().position();
  run_seconds(4);
  EXPECT_LT(glm::length(flat(boat.object().position())), 20);
  EXPECT_GT(glm::length(flat(boat.object().position() - start_circle)), 1);
  boat.input = {.throttle = -1};
  run_seconds(10);
  // Astern, the forward speed is negative while the plain speed stays positive, so the same limit
  // is checked with both signs.
  EXPECT_NEAR(boat.forward_speed(), -boat.settings.reverse_speed, 1);
  EXPECT_NEAR(boat.speed(), boat.settings.reverse_speed, 1);
}

TEST_F(BoatTest, OutOfTheWaterItFallsBackAndAHeldHullStaysPut) {
  Boat &dropped = launch({0, 6, 0}), &held = launch({30, 3, 0});
  // A kinematic body is not moved by forces, so even full throttle must leave the held boat where
  // it hangs.
  held.object().get<Rigidbody>().set_kinematic(true);
  held.input = {.throttle = 1};
  // In one second a body falls about 4.9 m, so a boat dropped from 6 m is still in the air here.
  run_seconds(1);
  EXPECT_FALSE(dropped.is_afloat());
  run_seconds(6);
  EXPECT_TRUE(dropped.is_afloat());
  EXPECT_NEAR(keel_height(dropped), -dropped.settings.draught, 0.05f);
  EXPECT_TRUE(is_near(held.object().position(), {30, 3, 0}, 1e-4f));
}

}  // namespace
}  // namespace controllers
