/*
 * Presses the on-screen bike buttons and follows their effect down to the bikes and the crank. A
 * button eases the inputs of both bikes over time, so each step presses or lets go, runs some
 * seconds and reads throttle, steering and shift. The crank in turn takes its pace from the speed
 * the bike reaches. Frames therefore have to run between a press and a check.
 */
#include "game/vehicles/bike_pad.h"

#include "controllers/bike/bike.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/vehicles/bike_pedals.h"
#include "support/proving_ground.h"

namespace game {
namespace {

using controllers::Bike;

class BikePad : public controllers::ProvingGround {
 protected:
  // The bikes are default-initialised members and so exist before this body runs, which lets each
  // button be given both. The role doubles as the object's name, by which button() finds it again.
  BikePad() {
    for (const char* role : {"Forward", "Shift", "Backward", "Left", "Right"}) {
      Controller_bike_qib& button = spawn(role).add<Controller_bike_qib>();
      button.PLAYER = bikes[0]->object();
      button.PLAYER1 = bikes[1]->object();
    }
  }
  static Bike& make_bike(Vec3 at) {
    Object& object = spawn("Bike", at);
    object.add<Rigidbody>().mass = 1000;
    object.add<BoxCollider>(Vec3{0.5f, 0.9f, 1.8f}, Vec3{0, 0.8f, 0});
    return object.add<Bike>();
  }
  static Controller_bike_qib& button(std::string_view role) { return find(role)->get<Controller_bike_qib>(); }

  Ref<Bike> bikes[2] = {make_bike({0, 0, 0}), make_bike({5, 0, 0})};
};

TEST_F(BikePad, TheButtonsRiseAndFallAndDriveBothBikes) {
  struct Step {
    const char* role;
    bool press;
    float seconds;
    float throttle, backward, steering;
    bool shift;
  };
  // Each run of steps starts with every button let go; 0.1 s of pressing raises an input by 0.5.
  const std::vector<std::vector<Step>> cases = {
      {{"Forward", true, 0.1f, 0.5f, 0, 0, false}, {"Forward", false, 0.1f, 0, 0, 0, false}},
      {{"Shift", true, 0.1f, 0, 0, 0, true}, {"Shift", false, 0.1f, 0, 0, 0, false}},
      {{"Forward", true, 0.3f, 1, 0, 0, false},
       {"Backward", true, 0.1f, 0, -0.5f, 0, false},
       {"Backward", false, 0.2f, 1, 0, 0, false},
       {"Forward", false, 0.3f, 0, 0, 0, false}},
      {{"Left", true, 0.3f, 0, 0, -1, false},
       {"Left", false, 0.1f, 0, 0, -0.5f, false},
       {"Left", false, 1 / 30.f, 0, 0, -1 / 3.f, false},
       {"Left", false, 1 / 30.f, 0, 0, -1 / 3.f, false},  // the last input above 0.2 stays
       {"Left", false, 1 / 30.f, 0, 0, 0, false}},
      {{"Right", true, 0.2f, 0, 0, 1, false}, {"Right", false, 0.3f, 0, 0, 0, false}},
  };
  for (size_t c = 0; c < cases.size(); ++c) {
    for (const Step& step : cases[c]) {
      if (step.press) {
        button(step.role).on_pointer_down({});
      } else {
        // The Left steps let go of a button that is already up, so a repeated release must not
        // disturb the easing.
        button(step.role).on_pointer_up({});
      }
      run_seconds(step.seconds);
      for (const Ref<Bike>& bike : bikes) {
        EXPECT_NEAR(bike->throttle, step.throttle, 0.01f) << "case " << c << ", " << step.role;
        EXPECT_NEAR(bike->backward_throttle, step.backward, 0.01f) << "case " << c << ", " << step.role;
        EXPECT_NEAR(bike->steering, step.steering, 0.01f) << "case " << c << ", " << step.role;
        EXPECT_EQ(bike->shift, step.shift) << "case " << c << ", " << step.role;
      }
    }
    run_seconds(1);
  }
}

TEST(CrankPace, FollowsTheBikeSpeed) {
  // The pace does not simply grow with speed: 15 km/h gives less than 10. Both 10 and 20 already
  // belong to the 480 pace, so the slower band lies strictly between them.
  const std::pair<float, float> cases[] = {{5, 200}, {10, 480}, {15, 300}, {20, 480}, {25, 480}};
  for (const auto& [kmh, pace] : cases) EXPECT_FLOAT_EQ(LoopRotate_X::pace_at(kmh), pace) << kmh;
}

TEST_F(BikePad, TheCrankTurnsWithTheBicycleAndStandsWhenItStops) {
  Object& bicycle = bikes[0]->object();
  Object& crank = bicycle.add_child("Crank");
  bicycle.add<bicycle_p_control>().pedal = crank;
  const auto turned_in_half_a_second = [&] {
    const float from = crank.unwrapped_euler().x;
    run_seconds(0.5f);
    // Taking the remainder drops whole turns and leaves a value from -180 to 180. The expected 150
    // fits in that range, while a pace of 480 would turn 240 in the half second and read as -120.
    return std::remainder(crank.unwrapped_euler().x - from, 360.f);
  };
  run_seconds(1);
  EXPECT_FLOAT_EQ(turned_in_half_a_second(), 0);
  button("Forward").on_pointer_down({});
  // The limit keeps the bike inside the band from 10 to 20 km/h, where half a second at 300
  // degrees makes 150.
  bikes[0]->speed_limit = 15;
  run_seconds(8);
  turned_in_half_a_second();
  ASSERT_NEAR(bikes[0]->current_speed(), 15, 1);
  EXPECT_NEAR(turned_in_half_a_second(), 150, 10) << "300 degrees a second between 10 and 20 km/h";
  button("Forward").on_pointer_up({});
  // The bike has to roll to a stop by itself before the crank can be expected to stand.
  run_seconds(30);
  EXPECT_FLOAT_EQ(turned_in_half_a_second(), 0);
}

}  // namespace
}  // namespace game
