/*
 * Checks how a walker gets into a vehicle: a trigger offers the seat, and sitting down swaps
 * controls, cameras and level points. The handlers are called directly with tagged colliders
 * instead of waiting for physics, so each effect can be read at once. The level number in the
 * shared state chooses which points change and whether two bodies are freed.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/vehicles/driving_controls.h"
#include "support/engine_test.h"

namespace game {
namespace {

class SeatSwitch : public EngineTest {
 protected:
  SeatSwitch() {
    state() = {};
    Object& pause = spawn("PauseBtn");
    pause.add<Button>(Vec2{1});
    walker = &spawn("Walker").add<controlswitch>();
    for (int slot = 0; slot < controlswitch::control_slots; ++slot) walker->controls.put(slot, spawn("Control"));
    for (int slot = 0; slot < controlswitch::point_slots; ++slot) walker->points.put(slot, spawn("Point"));
    // Both bodies start held, so a body found free later must have been freed by sitting down.
    for (const int slot : {controlswitch::freed_body, controlswitch::second_freed_body})
      walker->controls[slot]->add<Rigidbody>().set_kinematic(true);
    walker->cam = spawn("WalkCamera");
    walker->cam1 = spawn("CartCamera");
    walker->sitbtn = spawn("SitBtn");
    walker->sitbtn->set_active(false);
    // One frame lets the components start before a handler is called on them directly.
    run_frames(1);
  }
  Collider& trigger(const char* tag) {
    Object& trigger = spawn(tag);
    trigger.set_tag(tag);
    return add_trigger<BoxCollider>(trigger, Vec3{1});
  }

  controlswitch* walker = nullptr;
};

TEST_F(SeatSwitch, TheCartsTriggerOffersTheSeatAndLeavingAnyTriggerTakesTheOfferBack) {
  Collider& seat = trigger("MissionCollider");
  walker->on_trigger_enter(seat);
  EXPECT_EQ(state().point, 1);
  EXPECT_TRUE(walker->sitbtn->active_self());
  // The collider being left is not the one that made the offer, and the offer goes all the same.
  walker->on_trigger_exit(trigger("Coin"));
  EXPECT_EQ(state().point, 0);
  EXPECT_FALSE(walker->sitbtn->active_self());
  walker->on_trigger_enter(seat);
  EXPECT_TRUE(walker->sitbtn->active_self());
}

TEST_F(SeatSwitch, TheCashMachineStopsTheClockOnceAndTakesTheWalksControls) {
  state().b_IsTimeEnable = true;
  Collider& machine = trigger("AtmOn");
  walker->on_trigger_enter(machine);
  // The machine switches its own object off, which is what keeps it from working a second time. A
  // negated chain of "or" demands that every one of the three is off.
  EXPECT_FALSE(state().b_IsTimeEnable || machine.object().active_self() || walker->cam->active_self());
  EXPECT_FALSE(walker->controls[0]->active_self() || walker->controls[9]->active_self());
  EXPECT_TRUE(walker->controls[7]->active_self() && walker->controls[8]->active_self());
}

TEST_F(SeatSwitch, SittingSwitchesTheLevelsPointsAndCamerasAndFreesTheBodiesWhereItShould) {
  struct Case {
    int level, on, off;
    bool frees;
  };
  // Level 4, for example, shows point 4, hides point 5 and frees the bodies; -1 marks a level
  // whose points are not checked.
  const Case cases[] = {{1, 1, 0, false}, {4, 4, 5, true}, {5, 7, 6, true}, {2, -1, -1, false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.level);
    state().i_CurrentLevel = each.level;
    for (const ObjectRef& point : walker->points) point->set_active(point == walker->points[each.off]);
    // Sitting down in an earlier case may have freed the bodies and switched the walking camera
    // off, so both are put back first.
    for (const int slot : {controlswitch::freed_body, controlswitch::second_freed_body})
      walker->controls[slot]->get<Rigidbody>().set_kinematic(true);
    walker->cam->set_active(true);
    walker->Sit();
    if (each.on >= 0) {
      EXPECT_TRUE(walker->points[each.on]->active_self() && !walker->points[each.off]->active_self());
    }
    EXPECT_EQ(walker->controls[controlswitch::freed_body]->get<Rigidbody>().is_kinematic(), !each.frees);
    EXPECT_FALSE(walker->cam->active_self() || walker->controls[0]->active_self());
    EXPECT_TRUE(walker->cam1->active_self() && walker->controls[controlswitch::vehicle_controls]->active_self());
    EXPECT_EQ(state().i, wheel_steering);
    // The scale is not reset between cases, so 1.25 each time shows that it is set and not
    // multiplied again.
    EXPECT_NEAR(walker->controls[4]->local_scale().x, 1.25f, 1e-4f);
  }
}

}  // namespace
}  // namespace game
