/*
 * Exercises small scenery scripts one at a time: weather, a blinking lamp, changing materials,
 * slow motion, coins, a button's target, a gate and timed removal. Most tests spawn one object
 * with its script, call a trigger handler or let time pass, and read the result from the object,
 * the game clock or the shared state. The weather tests share a fixture that marks each sky so
 * that the one on show can be recognised.
 */
#include "game/scenery/effects.h"

#include <set>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/core/progress_store.h"
#include "game/scenery/props.h"
#include "game/scenery/weather.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Weather : public EngineTest {
 protected:
  Weather() {
    // The fog start serves as a label: each sky carries its slot number there, and slot_shown()
    // reads it back. The sky at the start carries -1, which matches no slot.
    for (size_t slot = 0; slot < cycle.skyboxes.size(); ++slot) cycle.skyboxes[slot].fog_start = float(slot);
    cycle.rain = spawn("Rain");
    cycle.cam = spawn("Camera");
  }

  int slot_shown() const { return int(skybox.sky().fog_start); }

  static constexpr int first_sky = -1;
  // Member initialisers run in order before the constructor's body, so the sky is there before the
  // weather script, and both exist when the body fills in the slots.
  Skybox& skybox = spawn("Sky").add<Skybox>(Sky{.fog_start = first_sky});
  daynightrain& cycle = spawn("Weather").add<daynightrain>();
};

TEST_F(Weather, DayAndNightAreEachDryAndWetByTurns) {
  run_seconds(99);
  EXPECT_EQ(slot_shown(), first_sky);
  run_seconds(2);
  // Indexed by day or night. An empty optional differs from both true and false, so the first
  // period of each kind passes the comparison.
  std::optional<bool> last_rained[2];
  for (int period = 0; period < 20; ++period, run_seconds(150)) {
    // Odd slots are the rainy ones, and the slots from clear_night on belong to the night.
    const bool night = slot_shown() >= daynightrain::clear_night, rains = slot_shown() % 2 == 1;
    EXPECT_EQ(cycle.rain->active(), rains);
    EXPECT_NE(last_rained[night], rains);
    last_rained[night] = rains;
  }
  // Tests that both entries were set, meaning that day and night both occurred. An optional
  // holding false still counts as true here.
  EXPECT_TRUE(last_rained[0] && last_rained[1]);
}

TEST_F(Weather, NoRainFallsWithoutItsCamera) {
  cycle.cam->set_active(false);
  // The first round still sees the sky at the start; -1 % 2 is -1 in C++, so it passes as dry.
  for (int period = 0; period < 6; ++period, run_seconds(150)) EXPECT_NE(slot_shown() % 2, 1);
}

class SceneryEffects : public EngineTest {
 protected:
  static Collider& tagged(const std::string& tag) {
    Object& object = spawn("Other");
    object.set_tag(tag);
    return object.add<SphereCollider>(1.f);
  }
};

TEST_F(SceneryEffects, ALightBlinksEverySecond) {
  Light& lamp = spawn("Lamp").add<Light>();
  lamp.object().add<lightseffect>().lig = lamp;
  // Shifts the checks to the middle of each second, away from the moments at which the lamp
  // switches.
  run_seconds(0.5f);
  for (const bool lit : {true, false, true, false}) {
    EXPECT_EQ(lamp.enabled(), lit);
    run_seconds(1);
  }
}

TEST_F(SceneryEffects, OnlyTheNamedMaterialSlotKeepsChanging) {
  MeshRenderer& sign = spawn("Sign").add<MeshRenderer>(nullptr);
  sign.materials.resize(2);
  randomize_by_num& changer = sign.object().add<randomize_by_num>();
  changer.array = {{.shading = Shading::unlit}, {.shading = Shading::additive}};
  changer.no = 1;
  std::set<Shading> seen;
  for (int second = 0; second < 20; ++second) {
    run_seconds(1);
    seen.insert(sign.materials[1].shading);
  }
  EXPECT_EQ(seen, (std::set{Shading::unlit, Shading::additive}));
  EXPECT_EQ(sign.materials[0], Material{});

  // Slot 2 lies past the two materials. One abort is expected over the five seconds, not one for
  // each change.
  changer.no = 2;
  run_seconds(5);
  expected_aborts = 1;
}

TEST_F(SceneryEffects, SlowMotionEndsAfterTheRampButNeverRestartsAStoppedClock) {
  slow_motion& jump = spawn("Jet ski").add<slow_motion>();
  jump.on_trigger_enter(tagged("point"));
  EXPECT_EQ(game_clock().time_scale(), 1);
  jump.on_trigger_enter(tagged("JET"));
  jump.on_trigger_exit(tagged("JET"));
  run_seconds(1.7f);
  EXPECT_EQ(game_clock().time_scale(), 0.2f);
  run_seconds(0.1f);
  EXPECT_EQ(game_clock().time_scale(), 1);

  // A scale of 0 is a stopped clock, and neither entering the jump nor its resume call may set it
  // going.
  game_clock().set_time_scale(0);
  jump.on_trigger_enter(tagged("JET"));
  jump.RESUME_TIME();
  EXPECT_EQ(game_clock().time_scale(), 0);
}

TEST_F(SceneryEffects, OnlyCoinsPay) {
  addpoint& collector = spawn("Bus").add<addpoint>();
  for (const char* tag : {"point", "JET", "point"}) collector.on_trigger_enter(tagged(tag));
  // The two coins pay 10 each; the object tagged JET adds nothing.
  EXPECT_EQ(coins::balance(), 20);
}

TEST_F(SceneryEffects, AButtonIsPointedAtTheChosenVehicle) {
  const Slots vehicles{spawn("Bike"), spawn("Cycle"), spawn("Car"), spawn("Rickshaw"), spawn("Extra")};
  // Choice 4 gives an empty target even though the list has a fifth vehicle at that index.
  for (const auto& [choice, expected] : {std::pair{2, vehicles[2]}, {4, ObjectRef()}}) {
    state().carsno = choice;
    const Button& button = spawn("Horn").add<Button>(Vec2{1});
    button.object().add<objref>().players = vehicles;
    run_frames(1);
    EXPECT_EQ(button.target, expected);
  }
  // Puts the shared state back, so that the chosen vehicle does not carry over.
  state() = {};
}

TEST_F(SceneryEffects, AGateSnapsByWhatPushesIt) {
  struct Case {
    const char* tag;
    float from, to;
  };
  // A "move" push turns 200 to 90 and 40 to 0, while a "win" push turns 200 to 0 and 40 to 90. A
  // gate at 90 under "move" or at 100 under "win" stays as it is, as does one touched by another
  // tag.
  for (const Case c : {Case{"move", 200, 90},
                       {"move", 90, 90},
                       {"move", 40, 0},
                       {"win", 200, 0},
                       {"win", 100, 100},
                       {"win", 40, 90},
                       {"point", 40, 40}}) {
    Object& gate = spawn("Gate", {}, {0, c.from, 0});
    Collider& pusher = tagged(c.tag);
    gate.add<collisionmove>().on_collision_stay({pusher, pusher.object(), {}, {}});
    EXPECT_NEAR(gate.local_euler().y, c.to, 0.01f) << c.tag << " at " << c.from;
  }
}

TEST_F(SceneryEffects, AnObjectGoesAfterItsTimeOrElseWithItsLastChild) {
  const ObjectRef timed = spawn("Timed"), holder = spawn("Holder");
  timed->add<DeleteOverTime>().deleteAfter = 1;
  timed->add_child("Spark");
  holder->add<DeleteOverTime>().deleteAfterChilderen = true;
  // The child goes at 2 s. The checks at 0.9, 1.9 and 2.1 s show that the timed object leaves in
  // between although it still has a child, and that the holder waits for its own.
  holder->add_child("Spark").destroy(2);
  run_seconds(0.9f);
  EXPECT_TRUE(timed);
  run_seconds(1);
  EXPECT_FALSE(timed);
  EXPECT_TRUE(holder);
  run_seconds(0.2f);
  EXPECT_FALSE(holder);
}

}  // namespace
}  // namespace game
