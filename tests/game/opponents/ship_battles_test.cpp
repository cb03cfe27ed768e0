/*
 * Plays out gunnery between the player's boat and two ships on the ShipLevel fixture. Most tests
 * follow one path: take_place puts the player at the cannon or the helm, shell_at makes a shell
 * bound for a point, fly carries it there, and the ships' health and the shared game state are
 * read afterwards. The place has to be taken before the shot, because a hit on the first ship
 * counts from the cannon and not from the helm. Other tests call the ships' and the hull's own
 * methods directly to reach an outcome without a shot.
 */
#include "game/opponents/ship_battles.h"

#include "game/opponents/ship_gunners.h"
#include "game/opponents/ship_level.h"

namespace game {
namespace {

using ShipBattle = ShipLevel;

TEST_F(ShipBattle, ThreeHitsFromTheCannonSinkAShipAndOnesFromTheHelmDoNoHarm) {
  struct Shot {
    bool at_cannon;
    int steering;  ///< At the helm.
    float bar_after;
    int kills_after;
  };
  // The second and third shots land while the player is at the helm, steering by the arrows and by the wheel: the
  // ship keeps its health and the boat its controls.
  const Shot shots[] = {
      {true, 1, 0.6f, 0}, {false, 1, 0.6f, 0}, {false, 2, 0.6f, 0}, {true, 2, 0.2f, 0}, {true, 3, 0, 1}};
  // Damage carries over from shot to shot, so the order of the table matters: 1 falls to 0.6,
  // stays there for the two shots from the helm, falls to 0.2, and the last hit of 0.4 stops at 0
  // and adds the kill.
  for (const Shot& shot : shots) {
    SCOPED_TRACE(testing::Message() << "at cannon " << shot.at_cannon << ", steering " << shot.steering);
    take_place(shot.at_cannon, shot.steering);
    fly(shell_at(first->object().position()));
    EXPECT_NEAR(first->health(), shot.bar_after, 1e-4f);
    EXPECT_EQ(state().enemy, shot.kills_after);
    EXPECT_FALSE(boat().get<Rigidbody>().is_kinematic());
    EXPECT_EQ(phases->controls[0]->local_scale(), Vec3{1});
  }
  EXPECT_TRUE(first->fires[0]->active());
  EXPECT_FALSE(first->object().get<Rigidbody>().is_kinematic()) << "the wreck is thrown up, and falls";
  EXPECT_FALSE(first->object().get<BoxCollider>().enabled()) << "it takes no more shells";

  EXPECT_TRUE(first->one->active());
  // Just past the delay: the ship's parts are still there when it sinks and are put away
  // afterwards.
  run_seconds(shiphealth::sinking_delay + 0.1f);
  EXPECT_FALSE(first->one->active());
  EXPECT_FALSE(first->arr[0]->active());
  EXPECT_FALSE(state().gamewin) << "one ship of two";
}

TEST_F(ShipBattle, TheLevelIsWonOnceAtLeastTwoShipsAreDown) {
  struct Case {
    int kills_elsewhere;
    bool won_after_first_ship;
  };
  // The preset count is the kills elsewhere plus one for the first ship, so the cases stand for 1,
  // 2 and 3 ships down. The last shows that passing two wins as well as reaching it.
  for (const Case& each : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    SCOPED_TRACE(testing::Message() << each.kills_elsewhere << " kills elsewhere");
    state().enemy = each.kills_elsewhere + 1;
    // The cases share one scene, so a win left over from one would make the next pass without
    // cause.
    state().gamewin = false;
    level_controller().win = false;
    const float timer = state().timer;
    // Called directly, which skips the hits and the sinking delay. No frame runs either, so the
    // timer can be compared exactly.
    first->wait();
    EXPECT_EQ(state().gamewin, each.won_after_first_ship);
    EXPECT_EQ(level_controller().win, each.won_after_first_ship) << "the level end step ran";
    if (each.won_after_first_ship) {
      EXPECT_FALSE(first->enemybar->active());
      EXPECT_EQ(state().timer, timer + shiphealth::win_bonus);
      continue;
    }
    ++state().enemy;
    // The first ship's check has left the level open at one kill; with the count now at two, the
    // second ship's own check closes it.
    second->wait1();
    EXPECT_TRUE(state().gamewin && level_controller().win);
    EXPECT_FALSE(second->enemybar->active());
  }
}

TEST_F(ShipBattle, AHitOnTheSecondShipAddsTimeAndLightsTheFireThatTheFirstShipHolds) {
  take_place(true);
  const float timer = state().timer;
  fly(shell_at(second->object().position()));
  EXPECT_NEAR(second->health(), 1 - shiphealth::hit_damage, 1e-4f);
  EXPECT_TRUE(first->fires[1]->active()) << "the first ship holds both ships' fires";
  // The tolerance of half a second leaves room for the timer to move during the shell's flight.
  EXPECT_NEAR(state().timer, timer + LevelComplete::second_ship_bonus, 0.5f);
}

TEST_F(ShipBattle, TheSeaTakesAShellAway) {
  // The box is 1 m thick and centred at -1, so its top is at -0.5, below the boat's level.
  Object& sea = spawn("Sea", {0, -1, 40});
  sea.set_tag("water");
  sea.add<BoxCollider>(Vec3{200, 1, 200});
  fly(shell_at({0, -1, 40}));
  EXPECT_EQ(first->health(), 1);
  EXPECT_EQ(state().enemy, 0);
}

TEST_F(ShipBattle, ASunkBoatLosesOnceAndContinueMakesItWhole) {
  Object& bar = spawn("PlayerBar");
  bar.add<Image>(Vec2{1}, Look{});
  auto& hull = boat().add<PlayerHull>();
  hull.bar = bar;
  hull.battle = first->object();
  // At the helm, with the wheel: the steering mode shares its number with the cannon view.
  take_place(false, wheel_steering);
  // Five hits are enough to sink a whole boat, and the same number is used below, where a win must
  // prevent it.
  for (int hit = 0; hit < 5; ++hit) hull.take_hit();
  EXPECT_TRUE(state().gameover);
  EXPECT_EQ(state().popcheck, 1);
  EXPECT_EQ(phases->controls[2]->local_scale(), Vec3{0}) << "the boat's controls go";
  EXPECT_FALSE(phases->playerbar->active());

  state().gameover = false;  // as Continue does
  // The bar is refilled by the frame that follows the end of the game-over state, not by clearing
  // the flag itself.
  run_frames(1);
  EXPECT_EQ(bar.get<Image>().fill_amount(), 1);

  // Once the level is won, nothing sinks the player.
  state().gamewin = true;
  for (int hit = 0; hit < 5; ++hit) hull.take_hit();
  EXPECT_FALSE(state().gameover);
}

TEST_F(ShipBattle, ShellsFromEitherSideAreLostOnOtherCraftWithASplash) {
  int splashes = 0;
  // The template only counts, so the total shows one splash for each of the two shells.
  scene().define_template("Splash", [&](Object&) { ++splashes; });
  Object& craft = spawn("SailBoat", {0, 0, 40});
  craft.set_tag(std::string(shipping_tag));
  craft.add<BoxCollider>(Vec3{2, 3, 5});
  craft.add<Rigidbody>().set_kinematic(true);
  Object& cannon_shell = shell_at(craft.position());
  Object& enemy_shell = spawn("EnemyShell", {0, 0, 80});
  enemy_shell.add<SphereCollider>(0.4f);
  Rigidbody& body = enemy_shell.add<Rigidbody>();
  body.use_gravity = false;
  // From z = 80 at 60 m/s the shell meets the craft's near side, at z = 42.5, after a little over
  // 0.6 seconds.
  body.set_velocity({0, 0, -60});
  auto& rules = enemy_shell.add<EnemyShell>();
  // Far below the shell's level path, so its splash comes from the craft and not from the sea.
  rules.sea_level = -50;
  rules.Explosion = "Explosion";
  rules.Splash = "Splash";
  // A reference that can be tested after the shell is destroyed, when enemy_shell itself may no
  // longer be used.
  const ObjectRef enemy = enemy_shell;
  fly(cannon_shell);
  run_frames(10);
  EXPECT_FALSE(enemy) << "the steamer's shell too";
  EXPECT_EQ(splashes, 2);
  EXPECT_EQ(state().enemy, 0);
  EXPECT_TRUE(craft.get<Rigidbody>().is_kinematic()) << "it sails on";
}

/// At the cannon, or at the helm with a steering mode.
class TargetPractice : public ShipLevel, public testing::WithParamInterface<std::pair<bool, int>> {
 protected:
  TargetPractice() : ShipLevel(2) {}
};

TEST_P(TargetPractice, AHitOnTheTargetWinsAndHidesTheControlsInUse) {
  const auto [at_cannon, steering] = GetParam();
  take_place(at_cannon, steering);
  // All controls start at full scale, so a scale of 0 after the shot can only have come from the
  // hit.
  phases->controls.set_scale(controlshide::all_controls, 1);
  Object& target = spawn("Target", {0, 0, 60});
  target.set_tag("Projectile");
  target.add<BoxCollider>(Vec3{4});
  target.add<Rigidbody>().set_kinematic(true);
  const float timer = state().timer;
  fly(shell_at(target.position()));
  EXPECT_TRUE(state().gamewin);
  EXPECT_NEAR(state().timer, timer + LevelComplete::target_bonus, 0.5f);
  EXPECT_TRUE(phases->armed());
  // The helm's controls are hidden when the player is at the helm; at the cannon they keep their
  // scale.
  EXPECT_EQ(phases->controls[0]->local_scale() == Vec3{0}, !at_cannon);
  EXPECT_FALSE(phases->toopcontrols->active());
  EXPECT_TRUE(boat().get<Rigidbody>().is_kinematic());
}
INSTANTIATE_TEST_SUITE_P(AtTheHelmAndAtTheCannon, TargetPractice,
                         testing::Values(std::pair{false, 1}, std::pair{false, 2}, std::pair{false, 3},
                                         std::pair{true, 2}));

}  // namespace
}  // namespace game
