/*
 * Takes a gate and a ramming duel through their cycle: the gate rises and frees the cars, knocks
 * drain the enemies' bars, and enough kills send the gate down again. start() builds the scene for
 * a level from the same duel and release tables that the components use, and must come first.
 * Tests that ram then wait out the rise, because the cars are kinematic until the gate lets them
 * go. Knocks call the trigger handler directly, and kills are counted in state().enemy, which some
 * tests preset.
 */
#include "game/opponents/ramming_duels.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "game/core/game_manager.h"
#include "game/core/level_steps.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The gate, its cut-scene camera, the player's car with the duels' component, and a car for every enemy slot of
/// the level, each tagged for its slot; no world, and no level controller.
class RammingDuel : public EngineTest {
 protected:
  // Can be called repeatedly. The enemy pointers refer to objects of the scene being unloaded, so
  // the list is emptied with it, and the level number is set after the state is reset, which would
  // otherwise wipe it.
  void start(int level) {
    scene().unload();
    enemies.clear();
    state() = GameManager{};
    state().i_CurrentLevel = level;
    Object& pause = spawn("PauseBtn");
    pause.add<Sprite>(Vec2{1}, Look{});
    pause.add<Button>(Vec2{1});

    Object& gate_keeper = spawn("GateKeeper");
    gate = &gate_keeper.add<moveup>();
    gate->win = spawn("Gate", {0, moveup::lowered, 0});
    gate->camer = spawn("CutSceneCamera");
    gate->camer->add<Camera>().depth = 3;
    gate->arrow = spawn("Arrow");
    gate->arrow->set_active(false);
    gate->car = Slots(moveup::car_slots, ObjectRef());

    Object& car = spawn("Car");
    // Kinematic means held. The gate's release clears this, and the tests read it to tell whether
    // a car has been let go.
    car.add<Rigidbody>().set_kinematic(true);
    gate->car.put(0, car);
    health = &car.add<enemyhealth>();
    health->winpoint = gate_keeper;
    health->barfilling = Slots(enemyhealth::bar_slots, ObjectRef());
    health->fire = Slots(enemyhealth::fire_slots, ObjectRef());
    health->cars = Slots(enemyhealth::car_slots, ObjectRef());
    for (int bar = 0; bar < enemyhealth::bar_slots; ++bar) {
      health->barfilling.put(bar, spawn("Bar"));
      health->barfilling[bar]->add<Image>(Vec2{1}, Look{});
      health->fire.put(bar, spawn("Fire"));
      health->fire[bar]->set_active(false);
    }
    // Enemy cars by the slots of `cars`, and the same cars in the gate's `car` by its release table.
    const auto* duel = row_for_level(enemyhealth::duels, level);
    // A level may lack a row in either table. Without a release row no enemy is put in the gate's
    // slots, and without a duel row no enemy is made at all, so ram() has nothing to use.
    const auto* release = row_for_level(moveup::releases, level);
    std::vector<int> released;
    if (release) release->cars.for_each([&](int slot) { released.push_back(slot); });
    for (int slot = 1; duel && slot <= duel->enemies; ++slot) {
      Object& enemy = spawn("Enemy");
      enemy.set_tag(std::string(enemyhealth::slot_tags[size_t(slot - 1)]));
      enemy.add<BoxCollider>(Vec3{2, 1.5f, 4});
      enemy.add<Rigidbody>().set_kinematic(true);
      enemies.push_back(&enemy);
      // The index into cars is one below the enemy's bar index: with a first_bar of 1, slot 1
      // takes car 0 and bar 1. Level 1 gets no entry here.
      if (level != 1) health->cars.put(duel->first_bar + slot - 2, enemy);
      // The release list can be shorter than the list of enemies; those beyond its end are not
      // handed to the gate.
      if (size_t(slot - 1) < released.size()) gate->car.put(released[size_t(slot - 1)], enemy);
    }
    run_frames(1);
  }

  // Slots count from 1, while the enemies vector counts from 0.
  void ram(int slot, int times = 1) {
    for (int i = 0; i < times; ++i) health->on_trigger_enter(enemies[size_t(slot - 1)]->get<Collider>());
  }
  float bar(int index) { return health->barfilling[index]->get<Image>().fill_amount(); }
  // The camera is on during both moves, so it cannot tell them apart. During the rise the player's
  // car is still kinematic, and on the way down it is already free.
  bool gate_is_going_down() { return gate->camer->active() && !gate->car[0]->get<Rigidbody>().is_kinematic(); }

  moveup* gate = nullptr;
  enemyhealth* health = nullptr;
  std::vector<Object*> enemies;
};

TEST_F(RammingDuel, TheGateRisesForFiveSecondsThenLetsGoThePlayerAndTheLevelsCarsOnly) {
  start(7);
  Object& bystander = spawn("Bystander");
  bystander.add<Rigidbody>().set_kinematic(true);
  gate->car.put(1, bystander);
  // The two runs look 0.2 seconds before and 0.2 seconds after the end of the rise.
  run_seconds(moveup::move_seconds - 0.2f);
  EXPECT_TRUE(gate->camer->active());
  EXPECT_TRUE(gate->car[0]->get<Rigidbody>().is_kinematic());
  run_seconds(0.4f);
  EXPECT_NEAR(gate->win->local_position().y, moveup::raised, 1e-4f);
  EXPECT_FALSE(gate->camer->active());
  EXPECT_TRUE(find("PauseBtn")->get<Button>().enabled());
  for (Object* enemy : enemies) EXPECT_FALSE(enemy->get<Rigidbody>().is_kinematic());
  EXPECT_FALSE(gate->car[0]->get<Rigidbody>().is_kinematic());
  EXPECT_TRUE(bystander.get<Rigidbody>().is_kinematic()) << "slot 1 is level 1's";
}

TEST_F(RammingDuel, KnocksDrainABarThatBurnsWhenLowAndWrecksTheCarWhenEmpty) {
  struct Case {
    int level, slot;
    int knocks_to_burn, knocks_to_wreck;
  };
  // Slot 3 burns below 0.3 and slot 1 below 0.25 from level 4 on; the third of 0.333 leaves a sliver.
  for (const Case& each : {Case{5, 3, 3, 4}, Case{5, 1, 4, 4}, Case{2, 1, 3, 4}, Case{12, 1, 3, 4}}) {
    SCOPED_TRACE(testing::Message() << "level " << each.level << ", slot " << each.slot);
    start(each.level);
    run_seconds(moveup::move_seconds + 0.2f);
    const auto& duel = *row_for_level(enemyhealth::duels, each.level);
    const int b = duel.first_bar + each.slot - 1;
    Object& enemy = *enemies[size_t(each.slot - 1)];
    for (int knock = 1; knock <= each.knocks_to_wreck; ++knock) {
      ram(each.slot);
      run_frames(1);
      // The bar stops at 0, so the fourth knock of 0.333, 1.332 in all, must not show as negative.
      EXPECT_NEAR(bar(b), std::max(0.f, 1 - float(knock) * duel.drain), 1e-4f);
      EXPECT_EQ(health->fire[b]->active(), knock >= each.knocks_to_burn) << "knock " << knock;
      EXPECT_EQ(enemy.get<Rigidbody>().is_kinematic(), knock >= each.knocks_to_wreck) << "knock " << knock;
    }
    EXPECT_EQ(state().enemy, 1);
    ram(each.slot, 2);
    EXPECT_EQ(state().enemy, 1) << "a wreck counts once";
    // The wreck stays in the scene until the removal delay has passed.
    EXPECT_TRUE(enemy.active());
    run_seconds(enemyhealth::removal_delay + 0.1f);
    EXPECT_FALSE(enemy.active());
  }
}

TEST_F(RammingDuel, AKillCountThatReachesOrPassesTheTargetLowersTheGateOnce) {
  struct Case {
    int level;
    int kills_before;  ///< Of any kind, before the last wreck.
    bool lowers;
  };
  // Level 4 wants two: one wreck alone does not do it; level 3 has no duel of its own, but its count still does.
  for (const Case& each : {Case{4, 0, false}, Case{4, 1, true}, Case{4, 2, true}, Case{7, 3, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << each.level << ", " << each.kills_before << " kills before");
    start(each.level);
    run_seconds(moveup::move_seconds + 0.2f);
    state().enemy = each.kills_before;
    // Four knocks wreck the car in slot 1, which adds one kill to the preset count.
    ram(1, 4);
    EXPECT_EQ(gate_is_going_down(), each.lowers);
  }
  start(3);
  state().enemy = 2;
  // An untagged object harms no enemy, so what lowers the gate is the count alone, tested on
  // entry.
  health->on_trigger_enter(spawn("Anything").add<BoxCollider>(Vec3{1}));
  EXPECT_TRUE(gate->camer->active());

  // Down, and the cut-scene camera goes for good: further entries leave it off.
  start(4);
  run_seconds(moveup::move_seconds + 0.2f);
  ram(1, 4);
  ram(2, 4);
  // Waits out the whole descent, so that the camera is checked after it has gone off and not
  // during the move.
  run_seconds(moveup::move_seconds + 0.2f);
  EXPECT_NEAR(gate->win->local_position().y, moveup::lowered, 1e-4f);
  EXPECT_FALSE(gate->camer->active());
  EXPECT_FALSE(find("PauseBtn")->get<Button>().enabled());
  ram(2);
  run_frames(2);
  EXPECT_FALSE(gate->camer->active());
}

TEST_F(RammingDuel, TheFirstDuelsEmptyBarLowersTheGateAndTakesTheEnemyAwayWithoutAKill) {
  start(1);
  run_seconds(moveup::move_seconds + 0.2f);
  // Three knocks are not enough and the fourth is. The kill count stays at 0, so here the empty
  // bar itself lowers the gate.
  ram(1, 3);
  EXPECT_FALSE(gate->camer->active());
  ram(1);
  EXPECT_EQ(state().enemy, 0);
  EXPECT_TRUE(gate->camer->active());
  EXPECT_TRUE(gate->arrow->active());
  // No frame has run since the last knock: the enemy goes at once, without the removal delay. The
  // fire is looked at after a frame.
  EXPECT_FALSE(enemies[0]->active());
  run_frames(1);
  EXPECT_TRUE(health->fire[0]->active());
}

}  // namespace
}  // namespace game
