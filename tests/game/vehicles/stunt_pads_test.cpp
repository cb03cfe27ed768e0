#include "game/vehicles/stunt_pads.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/game_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A weightless 1000 kg vehicle and a pad of each kind; the handlers are called as the pads are met.
class StuntPads : public EngineTest {
 protected:
  StuntPads() {
    state() = GameManager{};
    body.use_gravity = false;
    body.mass = 1000;
    vehicle.add<BoxCollider>(Vec3{1, 1, 2});
    run_frames(1);
  }

  Collider& pad(const char* tag, bool trigger = true) {
    Object& pad = spawn(tag, {0, -50, 0});
    pad.set_tag(tag);
    auto& shape = pad.add<BoxCollider>(Vec3{4, 0.2f, 4});
    shape.is_trigger = trigger;
    return shape;
  }

  /// A 300 kg rider, hung in the air, with the section's views and colliders hidden.
  freez& airborne_section(Object& rider) {
    Rigidbody& body = rider.get<Rigidbody>();
    rider.add<BoxCollider>(Vec3{1});
    rider.set_position({0, 40, 0});
    body.mass = 300;
    auto& section = rider.add<freez>();
    section.player = rider;
    section.camer = spawn("StuntView");
    section.coll = spawn("Coll");
    section.coll1 = spawn("Coll1");
    section.coll2 = spawn("Coll2");
    section.coll3 = spawn("Coll3");
    section.use = {spawn("Use0"), spawn("Use1")};
    for (Object* each_object : {&*section.camer, &*section.coll, &*section.coll2, &*section.use[0], &*section.use[1]})
      each_object->set_active(false);
    run_frames(1);
    return section;
  }

  Object& vehicle = spawn("Bike");
  Rigidbody& body = vehicle.add<Rigidbody>();
  force& pads = vehicle.add<force>();
};

TEST_F(StuntPads, ABoostPadPushesOnlyCloseToAMainHeading) {
  struct Case {
    float heading;
    bool boosts;
  };
  for (const Case& each :
       {Case{0, true}, Case{10, true}, Case{80, true}, Case{100, true}, Case{170, true}, Case{190, true},
        Case{260, true}, Case{280, true}, Case{350, true}, Case{10.5f, false}, Case{45, false}, Case{135, false},
        Case{225, false}, Case{315, false}, Case{349.5f, false}}) {
    SCOPED_TRACE(testing::Message() << "heading " << each.heading);
    vehicle.set_local_euler({0, each.heading, 0});
    body.set_velocity(Vec3{0});
    pads.on_trigger_enter(pad("force"));
    const Vec3 expected = each.boosts ? vehicle.forward() * (force::boost * Rigidbody::force_seconds / 1000) : Vec3{0};
    EXPECT_TRUE(is_near(body.velocity(), expected, 0.01f));
  }
}

TEST_F(StuntPads, ASolidForcePadKnocksItSideways) {
  vehicle.set_local_euler({0, 90, 0});
  pads.on_collision_enter({pad("force", false), *find("force"), Vec3{0}, {}});
  EXPECT_TRUE(is_near(body.velocity(), vehicle.right() * 0.8f, 0.01f));
}

TEST_F(StuntPads, ASlowPadSlowsTheGameForAMomentAndAtTheFirstLevelSetsTheVehicleLevel) {
  for (int level : {1, 4}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    state().i_CurrentLevel = level;
    vehicle.set_local_euler({20, 135, 10});
    pads.on_trigger_enter(pad("slow"));
    EXPECT_FLOAT_EQ(game_clock().time_scale(), force::slow_scale);
    run_seconds(3.3f);
    EXPECT_FLOAT_EQ(game_clock().time_scale(), force::slow_scale) << "0.35 s of game time is 3.5 s of ours";
    run_seconds(0.4f);
    EXPECT_FLOAT_EQ(game_clock().time_scale(), 1);
    if (level == 1)
      EXPECT_TRUE(is_near(vehicle.euler(), {0, 135, 0}, 0.01f));
    else
      EXPECT_NEAR(vehicle.euler().x, 20, 0.01f);
  }
}

/// The airborne section: the start pads take the weight away under the stunt view, the end pads give it back.
TEST_F(StuntPads, TheAirborneSectionTakesTheWeightAwayAndGivesItBack) {
  struct Case {
    const char *start, *end;
    int used;
    bool sets_down;
  };
  for (const Case& each : {Case{"force", "force1", 0, false}, Case{"force2", "force3", 1, true}}) {
    SCOPED_TRACE(each.start);
    state().down = false;
    Object& rider = spawn(each.start);
    Rigidbody& body = rider.add<Rigidbody>();
    freez& section = airborne_section(rider);

    section.on_trigger_enter(pad(each.start));
    EXPECT_FALSE(body.use_gravity);
    EXPECT_TRUE(section.camer->active());
    EXPECT_TRUE(section.use[each.used]->active());
    EXPECT_FALSE(section.use[1 - each.used]->active());
    EXPECT_TRUE((each.used == 0 ? section.coll : section.coll2)->active());
    EXPECT_GT(glm::length(body.angular_velocity()), 0) << "it spins";

    section.on_trigger_enter(pad(each.end));
    EXPECT_TRUE(body.use_gravity);
    EXPECT_FLOAT_EQ(body.mass, freez::landing_mass);
    EXPECT_FALSE(section.camer->active());
    EXPECT_FALSE(section.use[each.used]->active());
    EXPECT_EQ(state().down, each.sets_down);
  }
}

/// A flight that never meets its end pad (no boost, so it drifts past the landing) still gets its weight back: on a
/// touch once it is properly aloft, or when it has flown longer than a gap could need. Either way the body's own
/// angular drag comes back.
TEST_F(StuntPads, AFlightThatMissesItsEndPadComesDownAllTheSame) {
  struct Case {
    const char* name;
    float touch_after;  ///< Seconds aloft before it touches a deck; negative for no touch.
    float then_wait;
    bool weighs;
  };
  for (const Case& each :
       {Case{"touch while leaving the deck", 0.1f, 0, false}, Case{"touch down on a deck", 1, 0, true},
        Case{"no touch, still in range", -1, 3, false}, Case{"no touch, flown too long", -1, 4.2f, true}}) {
    SCOPED_TRACE(each.name);
    Object& rider = spawn(each.name);
    Rigidbody& body = rider.add<Rigidbody>();
    body.angular_drag = 2;
    freez& section = airborne_section(rider);
    section.on_trigger_enter(pad("force"));
    ASSERT_FALSE(body.use_gravity);
    if (each.touch_after >= 0) {
      run_seconds(each.touch_after);
      section.on_collision_enter({pad("deck", false), *find("deck"), Vec3{0}, {}});
    }
    run_seconds(each.then_wait);
    EXPECT_EQ(body.use_gravity, each.weighs);
    EXPECT_FLOAT_EQ(body.angular_drag, each.weighs ? 2 : freez::flight_drag);
    if (each.weighs) {
      EXPECT_FLOAT_EQ(body.mass, freez::landing_mass);
      EXPECT_FALSE(section.camer->active());
      EXPECT_FALSE(section.use[0]->active());
    }
    rider.set_active(false);
  }
}

}  // namespace
}  // namespace game
