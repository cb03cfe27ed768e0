/*
 * Checks the ending of the ship level and the switch between a boat's helm and its cannon by
 * calling the handlers directly and then reading the scene. The level tests call fire() or one of
 * the two hiding methods at a chosen level number, run frames where the result takes time, and
 * look at what is shown, hidden or held. The BoatAndCannon test builds a minimal boat instead and
 * goes from helm to cannon and back. They all work on the shared state() record, whose fields must
 * be set before the handler that reads them is called.
 */
#include "game/vehicles/ship_controls.h"

#include "game/opponents/ship_level.h"

namespace game {
namespace {

// The parameter goes into FadeProcess before the shot, so the same ending is timed with that flag
// off and on.
class LevelTwoEnding : public ShipLevel, public testing::WithParamInterface<bool> {
 protected:
  LevelTwoEnding() : ShipLevel(2) {}
};

TEST_P(LevelTwoEnding, RunsOnceAndTakesSevenAndAHalfSecondsFromTheFade) {
  // Another fade of the level may have ended first: the ending runs all the same.
  state().FadeProcess = GetParam();
  phases->fire();
  // -1 means not seen yet. Each moment is written only while it is still negative, so the first
  // occurrence is kept, and one that never comes fails its check below.
  float opaque_at = -1, ship_gone_at = -1, ended_at = -1;
  int animations = 0;
  bool animating = false;
  const float frame = 1.f / 30;
  // t moves on after the frame has run, so something that happens in the first frame is stamped 0,
  // not 1/30. The tolerances of two and three frames below leave room for that.
  for (float t = 0; t < 12; t += frame) {
    run_frames(1);
    const auto& fade = phases->fadeImg;
    if (opaque_at < 0 && fade->active() && fade->get<Image>().color.a >= 1) opaque_at = t;
    if (ship_gone_at < 0 && !phases->ship->active_self()) ship_gone_at = t;
    // Counts starts, not frames: exchange() returns the old flag, so only the first active frame
    // after an inactive one adds to the count. An animation that was started twice would give 2.
    if (phases->ani->active() && !std::exchange(animating, true)) ++animations;
    if (!phases->ani->active()) animating = false;
    if (ended_at < 0 && state().cars == 1) ended_at = t;
  }
  EXPECT_TRUE(phases->fies[1]->active());
  EXPECT_FALSE(phases->fies[0]->active());
  EXPECT_FALSE(phases->ships[0]->active());
  // All three times are measured from the start of the fade, not from the shot: opaque after 1.5
  // s, the ship gone a second later, and the level handed over at 7.5 s.
  const float fade_at = controlshide::fire_to_fade;
  EXPECT_NEAR(opaque_at, fade_at + 1.5f, 2 * frame);
  EXPECT_NEAR(ship_gone_at, fade_at + 2.5f, 2 * frame);
  EXPECT_NEAR(ended_at, fade_at + 7.5f, 3 * frame);
  EXPECT_EQ(animations, 1);
  EXPECT_FALSE(phases->fadeImg->active());

  EXPECT_EQ(state().i, 1);
  EXPECT_TRUE(phases->boatship->active());
  EXPECT_EQ(phases->map->get<controllers::Minimap>().target, phases->boatship);
  EXPECT_TRUE(phases->arr[1]->active() && phases->arr[2]->active());
  EXPECT_FALSE(phases->arr[3]->active());
  EXPECT_TRUE(phases->cam1->active());
  EXPECT_FALSE(phases->cam2->active()) << "the first part of the level is done";
  EXPECT_EQ(phases->controls[1]->local_scale(), Vec3{1});
  EXPECT_EQ(phases->controls[3]->local_scale(), Vec3{controlshide::large_scale});
}
INSTANTIATE_TEST_SUITE_P(WhateverFadeCameFirst, LevelTwoEnding, testing::Bool());

using ShipPhases = ShipLevel;

// A fade follows the shot only after a delay, so looking at the fade image right after fire()
// would prove nothing; hence the wait.
TEST_F(ShipPhases, TheFireOfLevelOneStartsNoEnding) {
  state().i_CurrentLevel = 1;
  phases->fire();
  run_seconds(4);
  EXPECT_TRUE(phases->fies[0]->active());
  EXPECT_FALSE(phases->ending_started());
  EXPECT_FALSE(phases->fadeImg->active());
}

TEST_F(ShipPhases, HidingTheBoatOrTheCannonHoldsTheShipAndTakesOnlyTheirOwnButtons) {
  struct Case {
    int level;
    bool cannon;  ///< toopcontrol() rather than shipcontrols()
    bool ship_button_stays, cannon_button_stays, ship_icon_shows;
  };
  // The loop does not switch the ship's map icon back on between rows, so the rows that expect it
  // to show come before those that expect it hidden.
  const Case cases[] = {
      {1, false, false, false, true},
      {7, false, true, false, true},
      {1, true, false, false, false},
      {7, true, false, true, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.level << (each.cannon ? " cannon" : " boat"));
    state().i_CurrentLevel = each.level;
    for (const ObjectRef& shown : {phases->shipbtn, phases->topobtn, phases->map, phases->playerbar, phases->cam2})
      shown->set_active(true);
    // The row before left the body kinematic. Unless it is freed here, the check below would pass
    // from the second row on whatever the call did.
    phases->ship->get<Rigidbody>().set_kinematic(false);
    each.cannon ? phases->toopcontrol() : phases->shipcontrols();
    EXPECT_TRUE(phases->ship->get<Rigidbody>().is_kinematic());
    EXPECT_EQ(phases->shipbtn->active(), each.ship_button_stays);
    EXPECT_EQ(phases->topobtn->active(), each.cannon_button_stays);
    EXPECT_EQ(phases->arr[0]->get<controllers::MapIcon>().enabled(), each.ship_icon_shows);
    EXPECT_FALSE(phases->map->active() || phases->cam2->active());
    EXPECT_EQ(phases->playerbar->active(), each.level != 7);
    EXPECT_FALSE(find("PauseBtn")->get<Button>().enabled());
  }
}

/// The boat, its controls and its cannon, as the two switch buttons see them.
class BoatAndCannon : public ShipLevel {
 protected:
  BoatAndCannon() {
    Object& hull = boat();
    auto& effect = hull.add<BarrelEffect>();
    effect.particels = part();
    effect.partic = part();
    // The anchor is offset by the cannon's own local position, so the two add up to `mount` in the
    // hull's space. Putting the cannon back at mounted_position therefore brings it to `mount`,
    // which the test compares with.
    Object& anchor = hull.add_child("CannonAnchor", mount - controlshift::mounted_position);
    Object& cannon = anchor.add_child("Cannon", controlshift::mounted_position);
    // Half a unit above the mount, far more than the tolerance of is_near(), so the two places of
    // the cannon can't be mistaken for each other.
    Object& point = hull.add_child("CannonPoint", mount + Vec3{0, 0.5f, 0});

    shift = &spawn("Switches").add<controlshift>();
    shift->truck = hull;
    shift->boat = hull;
    shift->too2 = cannon;
    shift->canopoint = point;
    for (ObjectRef* one : {&shift->cam, &shift->cam1, &shift->boatsaver, &shift->top1, &shift->camer,
                           &shift->toopcontrol, &shift->shipbtn, &shift->toopbtn}) {
      *one = part();
    }
    // Slots 0 to 2 need only a scale to be checked, so plain parts do; the throttle slot needs a
    // real slider, because its value is read back.
    for (int slot = 0; slot < 3; ++slot) shift->truckcontrol.put(slot, part());
    Object& lever = spawn("Throttle");
    lever.add<Slider>(Vec2{1, 3}, lever.add_child("Handle"), Vec2{0, -1}, Vec2{0, 1});
    lever.get<Slider>().set_value(0.75f);
    shift->truckcontrol.put(controlshift::throttle_lever, lever);
  }

  controlshift* shift = nullptr;
};

TEST_F(BoatAndCannon, TheCannonStopsAndHoldsTheBoatAndTheHelmFreesItAgain) {
  // The second round starts from what ship1() left in the first, so the switch is also shown to
  // work repeatedly. The value of `cars` decides only whether `camer` comes back at the helm.
  for (const int cars : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "cars " << cars);
    state().cars = cars;
    shift->toop1();
    EXPECT_EQ(state().i, 2);
    EXPECT_FLOAT_EQ(shift->truckcontrol[controlshift::throttle_lever]->get<Slider>().value(),
                    controlshift::stopped_throttle);
    EXPECT_TRUE(shift->truck->get<Rigidbody>().is_kinematic());
    EXPECT_TRUE(is_near(shift->too2->position(), shift->canopoint->position()));
    EXPECT_FALSE(shift->boat->get<BarrelEffect>().enabled());
    EXPECT_TRUE(shift->toopcontrol->active() && shift->cam1->active() && shift->shipbtn->active());
    EXPECT_FALSE(shift->cam->active() || shift->toopbtn->active() || shift->camer->active());
    EXPECT_EQ(shift->truckcontrol[0]->local_scale(), Vec3{0});

    shift->ship1();
    EXPECT_EQ(state().i, 1);
    EXPECT_FALSE(shift->truck->get<Rigidbody>().is_kinematic()) << "the boat sails again";
    EXPECT_TRUE(is_near(shift->too2->position(), mount)) << "back on its mount";
    EXPECT_TRUE(shift->boat->get<BarrelEffect>().enabled());
    EXPECT_EQ(shift->camer->active(), cars == 0);
    EXPECT_TRUE(shift->cam->active() && shift->toopbtn->active() && shift->boatsaver->active());
    EXPECT_FALSE(shift->cam1->active() || shift->shipbtn->active() || shift->toopcontrol->active());
    EXPECT_EQ(shift->truckcontrol[1]->local_scale(), Vec3{1});
    EXPECT_EQ(shift->truckcontrol[2]->local_scale(), Vec3{controlshide::large_scale});
  }
}

}  // namespace
}  // namespace game
