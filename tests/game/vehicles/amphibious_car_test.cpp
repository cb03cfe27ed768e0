/*
 * Moves a car between trigger volumes and checks how the water flag, the visible parts, the spray
 * and the coin balance follow. The volumes' tags decide what the car does on touching them, and
 * the shared game state carries the water flag on to the paddle. The first test lets the triggers
 * set that flag; the second writes it and the pedals directly, so the paddle can be judged a frame
 * at a time.
 */
#include "game/vehicles/amphibious_car.h"

#include "controllers/car/car_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/game_manager.h"
#include "game/core/progress_store.h"
#include "support/proving_ground.h"

namespace game {
namespace {

class AmphibiousCar : public controllers::ProvingGround {
 protected:
  AmphibiousCar() {
    car.add<Rigidbody>().mass = 1500;
    car.add<BoxCollider>(Vec3{1.8f, 1.2f, 4}, y_axis * 0.9f);
    car.add<controllers::CarController>();
    amphibious = car.add<floatingcar>();
    // The order of appending matters: slots 0 to 3 are the parts shown afloat and 4 to 7 those
    // shown on land.
    for (int slot = 0; slot < 8; ++slot) amphibious->cartryes.append(car.add_child("Part"));
    for (int slot = 0; slot < 4; ++slot) amphibious->particles.append(car.add_child("Spray"));
  }
  Object& trigger(std::string tag, Vec3 at) {
    Object& volume = spawn("Volume", at);
    volume.set_tag(std::move(tag));
    add_trigger<BoxCollider>(volume, Vec3{3});
    return volume;
  }
  // True only if all eight slots are right, so a water part left hidden and a land part left
  // showing both count as wrong.
  bool afloat_parts_show() const {
    for (int slot = 0; slot < 8; ++slot) {
      if (amphibious->cartryes[slot]->active() != (slot < 4)) return false;
    }
    return true;
  }

  // At -30 the car stands clear of the volumes the first test puts at 0, 20 and 40, so nothing is
  // touched before it is moved.
  Object& car = spawn("Car", {0, 0, -30});
  Ref<floatingcar> amphibious;
};

TEST_F(AmphibiousCar, WaterShowsTheWaterSetAnyOtherTriggerTheLandSetAndCoinsPayOnceASecond) {
  trigger("water", {0, 1, 0});
  Object& coin = trigger("point", {0, 1, 20});
  Object& second_coin = trigger("point", {0, 1, 20.5f});
  trigger("shore", {0, 1, 40});
  run_frames(1);
  const int before = coins::balance();
  car.set_position({0, 0, 0});
  run_frames(2);
  EXPECT_TRUE(state().water);
  EXPECT_TRUE(afloat_parts_show());

  car.set_position({0, 0, 20.2f});  // Both coins at once: the second is met within the second, and lands the car.
  run_frames(1);
  // The boxes are 3 m long and reach from 18.5 to 21.5 and from 19 to 22, so at 20.2 the car is in
  // both. The balance still rises by one coin only.
  EXPECT_EQ(coins::balance() - before, floatingcar::coin_dollars);
  EXPECT_FALSE(state().water);
  coin.set_active(false);
  second_coin.set_active(false);
  // Outlasts the one-second pause between payments, with both coins already switched off.
  run_seconds(1.2f);
  car.set_position({0, 0, 0});
  run_frames(2);
  EXPECT_TRUE(state().water) << "staying in the water floats it again";
  car.set_position({0, 0, 40});
  run_frames(2);
  EXPECT_FALSE(state().water);
  EXPECT_FALSE(amphibious->cartryes[0]->active());
  EXPECT_TRUE(amphibious->cartryes[7]->active());
}

TEST_F(AmphibiousCar, ThePaddleTurnsOnlyAfloatAboveWalkingPaceTheWayThePedalsSay) {
  Object& paddle = car.add_child("Paddle");
  auto& turning = paddle.add<yroatation>();
  turning.player = car;
  turning.particles = amphibious->particles;
  run_frames(1);
  // The spray starts in the state opposite to the expected one in the first four rows, so a change
  // must really happen. In the last row no pedal is pressed: the paddle stands and the spray stays
  // on as it was.
  const struct {
    bool water, forward, backward;
    float kmh;
    float turned;  ///< Degrees about X in the frame, by the sign of the pedal.
    bool spray_before, spray_after;
  } cases[] = {{true, true, false, 10, 10, false, true},
               {true, false, true, 10, -10, false, true},
               {true, true, false, 2, 0, true, false},
               {false, true, false, 10, 0, true, false},
               {true, false, false, 10, 0, true, true}};
  for (const auto& step : cases) {
    state().water = step.water;
    state().forwrad = step.forward;
    state().backward = step.backward;
    // The table is in km/h but the body takes metres a second: 10 km/h becomes about 2.78 m/s.
    car.get<Rigidbody>().set_velocity(car.forward() * (step.kmh / kmh_per_metre_a_second));
    // Starting each row from zero makes the angle read afterwards the turn of that single frame.
    paddle.set_local_euler(Vec3{0});
    for (const ObjectRef& spray : amphibious->particles) spray->set_active(step.spray_before);
    run_frames(1);
    // The signed difference is needed because a turn of -10 may be read back as 350.
    EXPECT_NEAR(turn_between(0, paddle.local_euler().x), step.turned, 1.5f) << step.kmh << " km/h";
    EXPECT_EQ(amphibious->particles[0]->active(), step.spray_after) << step.kmh << " km/h";
  }
}

}  // namespace
}  // namespace game
