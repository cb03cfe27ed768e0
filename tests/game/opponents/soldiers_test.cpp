/*
 * Checks when a soldier starts, keeps and drops a fight, what bullets and shots do to both sides,
 * and how kills, a loss or a parked car end a level. A fixture builds one small scene with its
 * first soldier already in place. Each test then moves the walker, writes the shared game state,
 * launches shots or calls a handler, steps frames and reads the outcome. Soldier, gun, bullets and
 * level scripts meet through that shared state and through widgets found by name, so the fixture
 * spawns all of these before it steps the first frame.
 */
#include "game/opponents/soldiers.h"

#include "controllers/car/car_controller.h"
#include "controllers/character/shooter.h"
#include "controllers/character/walker.h"
#include "controllers/paths/path_follower.h"
#include "controllers/projectiles/shot.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/missions/parking_stop.h"
#include "game/opponents/soldier_completion.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Level ground, a walker with a gun, one soldier on a short patrol and what the level controller needs to show its
/// dialogs, without a world. The controller is switched off, so nothing of a real level start runs.
class SoldierLevel : public EngineTest {
 protected:
  /// Where a soldier's root stands above the ground it walks on, so that a player on that ground is in a band.
  static constexpr float soldier_root = 0.36f;

  // Resets the shared state and the walker's controls before anything is spawned, so that nothing
  // is left over from an earlier test and the components meet the chosen level from the start. The
  // default, level 3, is one at which kills count: three of them win it.
  explicit SoldierLevel(int level = 3) {
    state() = GameManager{};
    state().i_CurrentLevel = level;
    controllers::walker_controls() = {};
    // The box is 2 thick and centred at y = -1, so its upper face, the ground, lies at y = 0.
    wall({0, -1, 0}, {1000, 2, 1000});
    for (const char* name : {"PauseBtn", "TimerBg", "TimerText"}) {
      Object& widget = spawn(name);
      widget.add<Sprite>(Vec2{1}, Look{});
      // The name is a plain character pointer; wrapping it in a string_view compares the text and
      // not the addresses.
      if (std::string_view(name) == "PauseBtn") widget.add<Button>(Vec2{1});
    }
    for (const char* dialog : {"LevelCompleteDialog", "GameCompleteDialog", "GameOverDialog"}) spawn(dialog);
    spawn("Healthfilling").add<Image>(Vec2{1}, Look{});
    spawn("BloodImage").add<Image>(Vec2{1}, Look{}).set_enabled(false);

    Object& play = spawn("GamePlay");
    auto& controller = play.add<GameController>();
    controller.set_enabled(false);
    controller.controls = Slots(GameController::Driving::slots, spawn("Part"));
    controller.controls1 = Slots(GameController::Extra::slots, spawn("Part"));
    controller.map = spawn("Map");
    levels = &play.add<enemycomplete>();
    for (int slot = 0; slot < enemycomplete::foot_slots; ++slot) levels->contr.put(slot, spawn("FootControl"));

    // The bullet is tied to the same bar and blood image that were spawned above, so a hit on the
    // player can be read back through health_bar().
    scene().define_template("Bullet", [](Object& bullet) {
      bullet.add<controllers::Shot>();
      auto& rules = bullet.add<EnemyHealth>();
      rules.Healthfilling = find("Healthfilling");
      rules.Bloodimg = find("BloodImage");
    });
    scene().define_template("Round", [](Object& round) {
      round.set_tag("Boss");
      round.add<controllers::Shot>();
      round.add<HealthPlayer>();
    });

    // With its feet on the ground, 0.36 below the soldier's root, and 20 away, the walker is in a
    // band and within reach. A fight therefore starts by itself unless a test moves the walker.
    Object& walker = spawn("Walker", {0, 0, 20});
    walker.set_tag("Player");
    walker.add<controllers::Walker>();
    gun = &walker.add<controllers::Shooter>();
    gun->shot = "Round";
    gun->muzzle = walker.add_child("Muzzle", {0, 1.3f, -0.7f});
    // Has to come after the gun is set, because add_soldier() reaches the player through it.
    soldier = &add_soldier({0, soldier_root, 0});
    run_frames(1);
  }

  static void wall(Vec3 centre, Vec3 size) {
    spawn("Wall", centre).add<BoxSetCollider>(std::vector<BoxSetCollider::Box>{{.size = size}});
  }

  // Needs the gun and the blood image to exist. The root floats soldier_root above the ground, so
  // each child's height has that amount taken off again: the hitbox centre is at 0.36 + (0.85 -
  // 0.36) = 0.85, which makes its box of 1.7 reach from the ground to 1.7. Bare names are enough
  // for the clips.
  projectileShooter& add_soldier(Vec3 root) {
    Object& soldier = spawn("Soldier", root);
    soldier.set_tag("Enemy");
    std::vector<ClipPtr> clips;
    for (const char* name : {"Idle", "Walk", "GunPlay", "Walk women", "Hit", "Death"})
      clips.push_back(share({.name = name}));
    soldier.add_child("Model", -y_axis * soldier_root).add<Animation>(clips);
    Object& part = soldier.add_child("Hitbox", y_axis * (0.85f - soldier_root));
    part.set_tag("Enemy");
    part.add<BoxCollider>(Vec3{0.6f, 1.7f, 0.4f});
    part.add<HealthPlayer>();
    soldier.add_child("Canvas").add_child("Health").add<Image>(Vec2{1}, Look{});
    soldier.add<AudioSource>(nullptr);
    soldier.add<controllers::PathFollower>(std::vector<Vec3>{root, root + Vec3{-6, 0, 0}},
                                           controllers::PathSettings{.looped = true});
    auto& rules = soldier.add<projectileShooter>();
    rules.gun = soldier.add_child("Gun", {0.2f, 1.35f - soldier_root, 0.5f});
    rules.player = gun->object();
    rules.bullet = "Bullet";
    rules.Bloodimg = find("BloodImage");
    return rules;
  }

  Object& walker() { return gun->object(); }
  float health_bar() { return find("Healthfilling")->get<Image>().fill_amount(); }
  // Both signs are required: the soldier's own flag is set and its patrol has been paused.
  bool is_fighting() const { return soldier->once && soldier->object().get<controllers::PathFollower>().is_paused(); }
  /// A shot of the player's that strikes the soldier's body.
  void strike_soldier() {
    // Starts one unit nearer the soldier than the walker stands and aims at where the hitbox is
    // now. At 90 a second the shot covers 30 units in the ten frames, at 30 frames a second, which
    // is enough for the distances of about 20 used here.
    const Vec3 from = walker().position() + Vec3{0, 1.2f, -1};
    const Vec3 to = soldier->object().child("Hitbox").position();
    scene().instantiate("Round", from).get<controllers::Shot>().velocity = glm::normalize(to - from) * 90.f;
    run_frames(10);
  }

  projectileShooter* soldier = nullptr;
  controllers::Shooter* gun = nullptr;
  enemycomplete* levels = nullptr;
};

// The cases bracket each limit. Reach ends between 24.9 and 25.1; heights of -0.36 and -0.015 are
// in a band, while -0.30 and 0 are not, even close by.
TEST_F(SoldierLevel, ASoldierTakesUpTheFightOnlyWithinItsReachAndItsBandsOfHeight) {
  struct Case {
    Vec3 player;  ///< From the soldier's root.
    bool fights;
  };
  // The player's feet on the soldier's ground are 0.36 below its root.
  const Case cases[] = {{{0, -0.36f, 20}, true},     {{0, -0.30f, 20}, false}, {{0, -0.36f, 24.9f}, true},
                        {{0, -0.36f, 25.1f}, false}, {{3, -0.015f, 3}, true},  {{3, 0, 3}, false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.player.y << " high, " << each.player.z << " away");
    // Each case starts from far away, so that a fight from the case before cannot be mistaken for
    // a new one. The body is kinematic so that it stays at the height it is given.
    walker().set_position({0, 100, 100});
    walker().get<Rigidbody>().set_kinematic(true);
    run_seconds(3);  // Out of the fight, and the last cycle over.
    ASSERT_FALSE(soldier->once);
    walker().set_position(soldier->object().position() + each.player);
    run_frames(1);
    EXPECT_EQ(is_fighting(), each.fights);
  }
}

TEST_F(SoldierLevel, AnEngagedSoldierFightsOnAnywhereWithinReachAndAfterALossBeyondIt) {
  run_frames(2);
  ASSERT_TRUE(soldier->once);
  walker().get<Rigidbody>().set_kinematic(true);
  // A height of 0.06 is 0.30 below the root at 0.36, the very height that starts no fight in the
  // cases above. The bands matter for starting a fight, not for keeping one up.
  walker().set_position({0, 0.06f, 24});  // Outside every band, but still within reach.
  run_seconds(3);
  EXPECT_TRUE(soldier->once);
  walker().set_position({0, 0, 26});
  run_frames(1);
  EXPECT_FALSE(soldier->once);

  // Starts a second fight, so that the flag is set when the loss comes. The loss is then declared
  // before the walker leaves, and the same step out of reach no longer clears the flag.
  walker().set_position({0, 0, 20});
  run_frames(1);
  state().gameover = true;
  walker().set_position({0, 0, 40});
  run_frames(1);
  EXPECT_TRUE(soldier->once) << "after a loss a soldier stays as it was";
}

TEST_F(SoldierLevel, EachCycleFiresOneBulletThatHurtsThePlayerOnceAndTheTenthLosesTheLevel) {
  const float cycle = projectileShooter::trigger_seconds + projectileShooter::rest_seconds;
  // Stops 0.2 s short of the third cycle's end, when the third bullet has landed and the fourth
  // has not been fired. Each hit takes 0.1 off the bar and 10 off the gun's health: 1 - 3 * 0.1 =
  // 0.7, and 70 is left.
  run_seconds(cycle * 3 - 0.2f);
  EXPECT_NEAR(health_bar(), 0.7f, 1e-4f) << "three cycles, three bullets, three hits";
  EXPECT_FLOAT_EQ(gun->health, 70);
  EXPECT_FALSE(state().gameover);

  // Seven more cycles make ten hits, which empty the bar and lose the level.
  run_seconds(cycle * 7);
  EXPECT_TRUE(state().gameover);
  EXPECT_FALSE(levels->contr[0]->active()) << "the on-foot controls are hidden";
  EXPECT_TRUE(levels->contr[10]->active()) << "slot 10 is left alone";
  run_seconds(cycle * 2);
  EXPECT_FLOAT_EQ(health_bar(), 0) << "bullets after the loss change nothing";

  state().gameover = false;  // Continue.
  // One frame after the loss is taken back, the controls are shown and the bar is full again.
  run_frames(1);
  EXPECT_TRUE(levels->contr[0]->active());
  EXPECT_FLOAT_EQ(health_bar(), 1);
}

TEST_F(SoldierLevel, AContainerBetweenThemStopsTheBullets) {
  // The box spans z from 4 to 16 and reaches up to 2.6, so it covers the line from the gun, 1.35
  // above the ground near z = 0, to the walker at z = 20.
  wall({0, 1.3f, 10}, {2.5f, 2.6f, 12});
  run_seconds(7);
  EXPECT_TRUE(soldier->once);
  EXPECT_FLOAT_EQ(health_bar(), 1);
  // Counting the gun's sounds proves that shots were fired; without it, a full bar could just as
  // well mean that the soldier never pulled the trigger.
  EXPECT_GE(soldier->object().get<AudioSource>().plays(), 3) << "it fired all the same";
}

TEST_F(SoldierLevel, TheFourthShotKillsASoldierAtTheLevelsThatCountThemAndNoneDoesElsewhere) {
  walker().get<Rigidbody>().set_kinematic(true);
  walker().set_position({0, 5, 20});  // Out of its bands, so that it does not shoot back.
  // Each hit takes 0.334: 1, 0.666, 0.332, and then an empty bar. Emptying it does not yet kill,
  // so the count has to stay 0 until the next hit.
  for (const float bar : {0.666f, 0.332f, 0.f}) {
    strike_soldier();
    EXPECT_NEAR(soldier_bar(soldier->object()).fill_amount(), bar, 1e-3f);
    EXPECT_EQ(state().enemy, 0);
  }
  strike_soldier();
  EXPECT_EQ(state().enemy, 1);
  EXPECT_FALSE(soldier->enabled());
  EXPECT_FALSE(soldier->object().child("Hitbox").get<BoxCollider>().enabled()) << "no more shots land";
  // The reference turns false once the object is gone, so it can be tested after the removal. The
  // plain soldier pointer cannot, and has to be set anew before it is used again.
  const ObjectRef body = soldier->object();
  run_seconds(HealthPlayer::removal_delay + 0.1f);
  EXPECT_FALSE(body);

  // Level 4 does not count shots: five hits, one more than killed before, leave the bar full and
  // the kill count at 1.
  state().i_CurrentLevel = 4;
  soldier = &add_soldier({10, soldier_root, 0});
  run_frames(1);
  for (int shot = 0; shot < 5; ++shot) strike_soldier();
  EXPECT_FLOAT_EQ(soldier_bar(soldier->object()).fill_amount(), 1);
  EXPECT_EQ(state().enemy, 1);
}

TEST_F(SoldierLevel, AKillCountAtOrPastTheTargetWinsOnceAndTheLevelEndsAMomentLater) {
  struct Case {
    int level, kills;
    bool wins;
  };
  // Level 3 needs three kills and level 5 is won with five. Level 10 is not yet won at 7 but is at
  // 9, and level 4 has no target that even 20 kills would reach.
  const Case cases[] = {{3, 2, false}, {3, 3, true}, {5, 5, true}, {10, 7, false}, {10, 9, true}, {4, 20, false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "level " << each.level << ", " << each.kills << " kills");
    state().i_CurrentLevel = each.level;
    // All cases share one scene, so the win of one case has to be undone before the next is tried.
    state().gamewin = levels->ok = false;
    state().enemy = each.kills;
    run_frames(1);
    EXPECT_EQ(state().gamewin, each.wins);
    EXPECT_EQ(levels->contr[0]->active(), !each.wins);
    // A win hides these controls; they are shown again so that the next case starts with them
    // visible.
    for (const ObjectRef& control : levels->contr) control->set_active(true);
  }
  // Level complete shows once in a scene: that of the last win.
  EXPECT_FALSE(level_controller().win);
  // The six cases took one frame each, so the delay still has to pass before the win is shown.
  run_seconds(enemycomplete::win_delay);
  EXPECT_TRUE(level_controller().win);
}

TEST_F(SoldierLevel, TheAimingButtonLowersTheGunAndRaisesItAgainWithStrafing) {
  auto& button = spawn("AimBtn").add<weaponcount>();
  button.player = walker();
  run_frames(1);
  // The first press switches the gun off and frees the walk; the second switches it on, aiming all
  // the time, and brings strafing back. Gun and walk have to change together.
  button.down();
  EXPECT_FALSE(gun->enabled());
  EXPECT_EQ(gun->locomotion, controllers::Locomotion::free_movement);
  button.down();
  EXPECT_TRUE(gun->enabled() && gun->always_aim);
  EXPECT_EQ(gun->locomotion, controllers::Locomotion::strafing);
}

TEST_F(SoldierLevel, TheStoryDriveEndsWithAStopAtFiveKmhOrLessInTheParkingArea) {
  state().i_CurrentLevel = 4;
  state().b_IsTimeEnable = true;
  for (int slot = 0; slot < enemycomplete::car_slots; ++slot) levels->contr1.put(slot, spawn("CarControl"));
  Object& car = spawn("Car", {50, 0.6f, 0});
  auto& body = car.add<Rigidbody>();
  body.use_gravity = false;
  car.add<BoxCollider>(Vec3{1.8f, 1.2f, 4});
  car.add<controllers::CarController>();
  auto& stop = car.add<park>();
  for (Slots* slots : {&stop.carc, &stop.parc, &stop.player}) *slots = Slots(park::foot_slots, spawn("Part"));
  stop.carc.put(park::parked_cue, spawn("Parked"));
  // The cue gets an object of its own and starts hidden, so that seeing it active later proves the
  // stop showed it.
  stop.carc[park::parked_cue]->set_active(false);
  Object& area = spawn("Bay", {50, 1, 0});
  area.set_tag("Parking");
  add_trigger<BoxCollider>(area, Vec3{4, 3, 6});
  const ObjectRef bay = area;

  struct Case {
    float metres_a_second;
    bool stops;
  };
  // 5 km/h is 1.39 m/s.
  for (const Case& each : {Case{2.5f, false}, Case{1.5f, false}, Case{1.3f, true}}) {
    SCOPED_TRACE(each.metres_a_second);
    // Position and speed are set afresh before each frame, so that the speed under test holds
    // throughout. The loop ends as soon as the bay is gone, and so does not push a car that has
    // already been parked.
    for (int frame = 0; frame < 5 && bay; ++frame) {
      car.set_position({50, 0.6f, 0});
      body.set_velocity({0, 0, each.metres_a_second});
      run_frames(1);
    }
    EXPECT_EQ(!bay, each.stops);
  }
  EXPECT_TRUE(body.is_kinematic());
  EXPECT_TRUE(state().gamewin);
  EXPECT_TRUE(stop.carc[park::parked_cue]->active());
  // These controls are put away by scaling them to nothing, so their scale is checked and not
  // whether they are active.
  EXPECT_EQ(levels->contr1[0]->local_scale(), Vec3{0}) << "the car's controls are put away";
  EXPECT_FALSE(state().b_IsTimeEnable) << "the clock stops";
  EXPECT_FALSE(level_controller().win);
  run_seconds(park::end_delay + 0.1f);
  EXPECT_TRUE(level_controller().win);
}

}  // namespace
}  // namespace game
