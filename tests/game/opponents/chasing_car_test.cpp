/*
 * Knocks the player's car into a chasing car and checks how far the bar drains, when the level is
 * lost and when the chaser's driver is switched off. start() must come first, because the health
 * and player pointers are null until then. A knock sets the chaser's velocity and calls the
 * trigger handler directly, so no collision has to be simulated. The bar's value lives in the
 * shared game state as barfilling, where tests read or preset it, and the sprite's clip width
 * follows it.
 */
#include "game/opponents/chasing_car.h"

#include "controllers/car/computer_driver.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "support/dialog_stand.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The chaser with its bar, the player's car, and what the game-over dialog needs; no world.
class ChasingCar : public EngineTest {
 protected:
  // May be called again within a test for another level; it points health and player at the newly
  // spawned objects.
  void start(int level) {
    start_bare_level(level);

    Object& chaser = spawn("Chaser", {0, 0, -20});
    chaser.add<BoxCollider>(Vec3{2, 1.5f, 4}, y_axis);
    // There is no ground here, so with gravity the chaser would fall and gain speed of its own.
    chaser.add<Rigidbody>().use_gravity = false;
    chaser.add<controllers::SimpleCarController>();
    chaser.add<controllers::ComputerDriver>();
    health = &chaser.add<PlayerHealth>();
    health->aicar = chaser;
    health->bar = spawn("Bar");
    health->bar->add<ClippedSprite>(Vec2{1}, Look{});
    player = &spawn("Car");
    player->set_tag("myCar");
    player->add<BoxCollider>(Vec3{2, 1.5f, 4});
    run_frames(1);
  }

  /// The player's car enters the chaser's trigger as the chaser comes on at that speed.
  void knock_at(float kmh) {
    // Converts km/h to metres per second: 36 km/h becomes 10. The velocity has to be in place
    // before the handler runs, since the drain depends on it.
    health->aicar->get<Rigidbody>().set_velocity({0, 0, kmh / 3.6f});
    health->on_trigger_enter(player->get<Collider>());
  }

  PlayerHealth* health = nullptr;
  Object* player = nullptr;
};

TEST_F(ChasingCar, EachKnockDrainsByTheChasersSpeedAndTheLevel) {
  struct Case {
    int level;
    float kmh, drain;
  };
  // At level 8 the pair 31 and 30 pins the boundary: 30 itself still counts as slow. Level 12
  // drains a fast knock by the same 0.125 as level 8.
  for (const Case& each :
       {Case{8, 31, 0.125f}, Case{8, 30, 0.0675f}, Case{5, 31, 0.2f}, Case{5, 12, 0.1f}, Case{12, 50, 0.125f}}) {
    SCOPED_TRACE(testing::Message() << "level " << each.level << " at " << each.kmh);
    EXPECT_FLOAT_EQ(PlayerHealth::drain_at(each.level, each.kmh), each.drain);
  }
}

TEST_F(ChasingCar, TheKnockThatEmptiesTheBarLosesTheLevelOnceAndOnlyWhileNothingElseHasEnded) {
  struct Case {
    int level;
    int knocks_to_lose;
  };
  // At level 5 five knocks of 0.2 in single precision leave a sliver above 0, so it takes a sixth.
  for (const Case& each : {Case{8, 8}, Case{5, 6}}) {
    SCOPED_TRACE(testing::Message() << "level " << each.level);
    start(each.level);
    for (int knock = 1; knock <= each.knocks_to_lose; ++knock) {
      // Checked before each knock, so a loss that comes one knock early fails as well as one that
      // comes late.
      EXPECT_FALSE(state().gameover) << "before knock " << knock;
      knock_at(40);
    }
    EXPECT_TRUE(state().gameover);
    EXPECT_EQ(state().popcheck, 1);
    EXPECT_FALSE(find("PauseBtn")->get<Button>().enabled());
  }
  // A win suppresses the loss, and leaves it armed for later.
  start(8);
  // Even a slow knock at this level takes 0.0675, more than the 0.05 left, so the next entry
  // empties the bar.
  state().barfilling = 0.05f;
  state().gamewin = true;
  health->on_trigger_enter(player->get<Collider>());
  EXPECT_FALSE(state().gameover);
  EXPECT_EQ(state().popcheck, 0);
  state().gamewin = false;
  // This untagged object drains nothing itself; the loss comes from the bar emptied earlier, now
  // that the win no longer holds it back.
  health->on_trigger_enter(spawn("Anything").add<BoxCollider>(Vec3{1}));
  EXPECT_TRUE(state().gameover) << "any entry tests the bar";
}

TEST_F(ChasingCar, ItsOwnKnocksShowOnTheBarAndOtherTagsDrainNothing) {
  start(8);
  health->on_trigger_enter(spawn("Traffic").add<BoxCollider>(Vec3{1}));
  EXPECT_EQ(state().barfilling, 1);
  knock_at(20);
  EXPECT_FLOAT_EQ(state().barfilling, 1 - PlayerHealth::later.slow);
  knock_at(45);
  // The drains add up: 1 - 0.0675 - 0.125 = 0.8075.
  EXPECT_FLOAT_EQ(state().barfilling, 1 - PlayerHealth::later.slow - PlayerHealth::later.fast);
  EXPECT_FLOAT_EQ(health->bar->get<ClippedSprite>().clip.width, state().barfilling);
}

TEST_F(ChasingCar, AChaserAtRestHasItsDriverSwitchedOff) {
  start(8);
  // The chaser has been given no velocity yet, so it counts as at rest.
  run_frames(2);
  EXPECT_FALSE(health->aicar->get<controllers::ComputerDriver>().enabled());
  // Speed alone brings the driver back, so being switched off is not final.
  health->aicar->get<Rigidbody>().set_velocity({0, 0, 8});
  run_frames(2);
  EXPECT_TRUE(health->aicar->get<controllers::ComputerDriver>().enabled());
}

}  // namespace
}  // namespace game
