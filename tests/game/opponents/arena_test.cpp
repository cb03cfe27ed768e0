/*
 * Runs the arena fight in small scenes: weapons and their counts, pick-ups, hits and wrecks, the
 * road, and the ways to win or lose. Components are driven by calling their methods or by letting
 * physics bring colliders together, and they share the counts and flags in state(). Shots and
 * wrecks are made from templates that the fixture defines, so the tests find them again by tag or
 * by a name ending in "(Clone)".
 */
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_mesh.h"
#include "game/core/game_controller.h"
#include "game/opponents/arena_cars.h"
#include "game/opponents/arena_outcome.h"
#include "game/opponents/arena_pickups.h"
#include "game/opponents/arena_weapons.h"
#include "game/opponents/pointer_gun.h"
#include "support/dialog_stand.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The player's armed car at the origin, facing +Z, what the level controller needs to show its dialogs, and the
/// templates of shots and wrecks, without a world.
class Arena : public EngineTest {
 protected:
  static constexpr float bullet_push = 3000;  ///< 150 m/s for a bullet of 20 g... of 1 kg here: 60 m/s.

  Arena() {
    state() = GameManager{};
    // The level decides the refill and the number of kills wanted: 6 shots, 3 missiles and 3 kills
    // at level 2.
    state().i_CurrentLevel = 2;
    // The dialogs wait at height 10; one that is shown moves to height 0, which is what the tests
    // look at.
    add_dialog_stand({"LevelCompleteDialog", "GameOverDialog", "LevelOverDialog"}, 10);
    // The player's health bar, found by this name; its fill amount is the health left.
    spawn("PlayerFilling").add<Image>(Vec2{1}, Look{});
    spawn(std::string(wreck_anchor), {0, -877, 0});

    for (const std::string_view wreck : {"car1", "car2", "car3", "car4", "Player1", "Player2", "Player3", "Player4"}) {
      scene().define_template(std::string(wreck), [](Object& made) { made.add_child("Burst").add<ParticleSystem>(); });
    }
    define_shot("Bullet", "Bullet");
    // The missile's tag is spelled differently from its template's name, and count_tagged() needs
    // the tag.
    define_shot("Missile", "Missle");

    car.set_tag("Player");
    car.add<BoxCollider>(Vec3{2, 1.5f, 4});
    // Kinematic, so that neither hits nor gravity move the car from the origin.
    car.add<Rigidbody>().set_kinematic(true);
    guns = &car.add<ShootFromMouse>();
    guns->projectile = "Bullet";
    guns->projectile1 = "Missile";
    guns->weapon = car;
    guns->spawnProjectilePosition = car.add_child("LeftMuzzle", {-0.6f, 0.8f, 2.5f});
    guns->spawnProjectilePosition1 = car.add_child("RightMuzzle", {0.6f, 0.8f, 2.5f});
    guns->spawnProjectilePosition2 = car.add_child("Rail", {0, 1.2f, 2.5f});
    guns->projectileVelocity = bullet_push;
    // Seconds until a bullet that hits nothing is removed. The waits in the tests below are chosen
    // around it.
    guns->projectileLife = 2;
    for (ObjectRef* sound : {&guns->toop, &guns->cam}) {
      *sound = part();
      (*sound)->add<AudioSource>(nullptr);
    }
    run_frames(1);
  }

  static ObjectRef part() { return spawn("Part"); }

  static void define_shot(const std::string& name, const std::string& tag) {
    // The tag is captured by value because the template is run for later shots, when the parameter
    // no longer exists.
    scene().define_template(name, [tag](Object& shot) {
      shot.set_tag(tag);
      shot.add<SphereCollider>(0.1f);
      Rigidbody& body = shot.add<Rigidbody>();
      body.use_gravity = false;
      shot.add<Shot>();
    });
  }

  /// An enemy car standing still, with a full bar.
  Object& enemy(Vec3 at, std::string tag = "Enemy") {
    Object& enemy = spawn("EnemyCar", at);
    enemy.set_tag(std::move(tag));
    enemy.add<BoxCollider>(Vec3{2, 1.5f, 0.4f});  // thin, for the shots that would pass through it between steps
    enemy.add<Rigidbody>().set_kinematic(true);
    enemy.add<playheal>();
    // The bar hangs two levels below the car, and arena_bar() is how the tests read it.
    enemy.add_child("Canvas").add_child("Health").add<Image>(Vec2{1}, Look{});
    return enemy;
  }

  // Counts across the whole scene, so shots left over from an earlier step are included.
  static int count_tagged(std::string_view tag) { return int(scene().find_all_tagged(tag).size()); }

  // Spawned by its initializer, which runs after the EngineTest base is ready and before the
  // constructor body that equips the car.
  Object& car = spawn("PlayerCar");
  ShootFromMouse* guns = nullptr;
};

TEST_F(Arena, AWeaponWithNothingLeftDoesNotFireAndNoCountGoesBelowZero) {
  struct Case {
    const char* operation;
    // The handler under test, called on `guns` through this member pointer.
    void (ShootFromMouse::*press)();
    int shots, missiles;
    int shots_after, missiles_after, bullets, rockets;
  };
  // A volley costs one shot and a double volley two, yet both send out two bullets. With one shot
  // left the double volley still fires and stops at 0, while shootcount() takes two or nothing and
  // leaves the 1.
  const Case cases[] = {
      {"volley", &ShootFromMouse::SpawnProjectile, 2, 0, 1, 0, 2, 0},
      {"volley, empty", &ShootFromMouse::SpawnProjectile, 0, 0, 0, 0, 0, 0},
      {"double volley", &ShootFromMouse::shoot, 3, 0, 1, 0, 2, 0},
      {"double volley, last shot", &ShootFromMouse::shoot, 1, 0, 0, 0, 2, 0},
      {"double volley, empty", &ShootFromMouse::shoot, 0, 0, 0, 0, 0, 0},
      {"spend two", &ShootFromMouse::shootcount, 2, 0, 0, 0, 0, 0},
      {"spend two, last shot kept", &ShootFromMouse::shootcount, 1, 0, 1, 0, 0, 0},
      {"spend two, empty", &ShootFromMouse::shootcount, 0, 0, 0, 0, 0, 0},
      {"missile", &ShootFromMouse::SpawnProjectile1, 0, 1, 0, 0, 0, 1},
      {"missile, empty", &ShootFromMouse::SpawnProjectile1, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.operation);
    run_seconds(3);  // the shots of the case before are gone
    state().shoot = each.shots;
    state().missile = each.missiles;
    (guns->*each.press)();
    EXPECT_EQ(state().shoot, each.shots_after);
    EXPECT_EQ(state().missile, each.missiles_after);
    EXPECT_EQ(count_tagged("Bullet"), each.bullets);
    EXPECT_EQ(count_tagged("Missle"), each.rockets);
  }
}

TEST_F(Arena, APickUpGivesItsLevelsRefillOnceAnOfferAndShowsItsFireButton) {
  struct Case {
    int level, shots, missiles;
  };
  // Level 9 gives the same refill as level 1, but level 25 has a larger one of its own.
  for (const Case& each : {Case{1, 4, 2}, Case{2, 6, 3}, Case{9, 4, 2}, Case{16, 8, 4}, Case{25, 10, 5}}) {
    const Refill& refill = refill_for_level(each.level);
    EXPECT_EQ(std::pair(refill.shots, refill.missiles), std::pair(each.shots, each.missiles)) << each.level;
  }

  Object& collector = car.add_child("Collector");
  collector.set_tag("Collect");
  collector.add<BoxCollider>(Vec3{1});
  collector.add<AudioSource>(nullptr);
  auto& collect = collector.add<weaponcollect>();
  collect.filling = scene().find("PlayerFilling");
  for (ObjectRef* key : {&collect.shootbtn, &collect.missilebtn}) *key = part();
  for (ObjectRef* text : {&collect.shoottext, &collect.missiletext}) {
    *text = part();
    (*text)->add<TextMesh>("", TextStyle{});
  }
  // Three spots for each kind of pick-up. The tag tells the collector which kind it has met, so it
  // must match the list the object is put in.
  for (Slots* family : {&collect.health, &collect.missile, &collect.fire}) {
    for (int spot = 0; spot < 3; ++spot) {
      // Parked at z 40, out of the collector's reach, until meet() brings one over.
      Object& pickup = spawn("Pickup", {0, 0, 40});
      pickup.set_tag(family == &collect.fire      ? "collectbullet"
                     : family == &collect.missile ? "collectmissile"
                                                  : "Playerhealth");
      add_trigger<BoxCollider>(pickup, Vec3{2});
      pickup.add<AudioSource>(nullptr);
      pickup.set_active(false);
      family->append(pickup);
    }
  }
  run_frames(1);
  EXPECT_FALSE(collect.shootbtn->active()) << "nothing to fire yet";
  // Puts a pick-up on the car for two frames, long enough for the trigger to be noticed, then
  // takes it away so that the next meeting starts with nothing touching.
  const auto meet = [&](Object& pickup) {
    pickup.set_active(true);
    pickup.set_position(car.position());
    run_frames(2);
    pickup.set_position({0, 0, 40});
    run_frames(2);
  };
  meet(*collect.fire[0]);
  EXPECT_EQ(state().shoot, 6);
  EXPECT_TRUE(collect.shootbtn->active());
  EXPECT_FALSE(collect.fire[0]->active()) << "taken";
  meet(*collect.fire[1]);
  EXPECT_EQ(state().shoot, 6) << "one bullet pick-up an offer";
  EXPECT_TRUE(collect.fire[1]->active()) << "and the second stays where it is";
}

TEST_F(Arena, FastBulletsHitAThinCarOnceEachAndThreeWreckItWhileBulletsThatMissAreRemoved) {
  guns->projectileVelocity = bullet_push * 3;  // 180 m/s: 6 m a physics step, against a car 0.4 m thick
  // In line with the right muzzle at x 0.6. The car covers x -0.4 to 1.6, so the left bullet, at x
  // -0.6 with radius 0.1, goes by.
  Object& target = enemy({0.6f, 0.8f, 30});
  // Turns false once the car is destroyed, when the plain reference `target` may no longer be
  // used.
  const ObjectRef alive = target;
  state().shoot = 10;
  // A hit takes 0.35 off the bar: 1, 0.65, 0.3. The third would go below 0 and wrecks the car.
  for (const float bar_after : {0.65f, 0.3f}) {
    guns->SpawnProjectile();  // one of the two bullets hits, the other passes beside it
    run_seconds(0.5f);
    EXPECT_NEAR(arena_bar(target).fill_amount(), bar_after, 1e-4f);
  }
  // Four bullets were fired and two were used up by their hits. The older miss is about 1 s old,
  // still within its 2 s.
  EXPECT_EQ(count_tagged("Bullet"), 2) << "the misses fly on";
  run_seconds(2);
  EXPECT_EQ(count_tagged("Bullet"), 0) << "and are removed";

  guns->SpawnProjectile();
  run_seconds(0.5f);
  EXPECT_FALSE(alive);
  EXPECT_EQ(state().enemy, 1);
  EXPECT_EQ(state().totalenemy, 3);
  EXPECT_TRUE(state().enemy1);
  // The car stood at height 0.8, so its wreck does not simply appear where the car was.
  EXPECT_EQ(scene().find("car1(Clone)")->position().y, 0) << "the wreck rests on the floor";
}

TEST_F(Arena, ARamIsCountedOnceHoweverOftenTheCarsBounceWithinIt) {
  Object &first = spawn("First"), &second = spawn("Second");
  RamMemory rams;
  struct Touch {
    Object* car;
    // Counted from the touch in the row before, not from the start.
    float after_seconds;
    bool new_ram;
  };
  // The touches fall at 0, 0.3, 0.6, 0.7, 1.7 and 1.9 s. The second car counts at 0.7 s although
  // the first touched just before, and a car counts again when its last touch is a second or more
  // back.
  const Touch touches[] = {{&first, 0, true},     {&first, 0.3f, false}, {&first, 0.3f, false},
                           {&second, 0.1f, true}, {&second, 1, true},    {&first, 0.2f, true}};
  for (const Touch& touch : touches) {
    run_seconds(touch.after_seconds);
    EXPECT_EQ(rams.is_new(*touch.car), touch.new_ram) << touch.car->name() << " after " << touch.after_seconds;
  }
}

TEST_F(Arena, ACarWhoseWheelsRunIntoTheRoadIsWreckedWithoutAKillButItsRadarReachingItDoesNothing) {
  Object& road = spawn("Oil", {0, 0, 60});
  road.set_tag("road");
  add_trigger<BoxCollider>(road, Vec3{4, 2, 4});
  // This local car hides the fixture's player car of the same name. Its tag, Enemy2, belongs to
  // the slot of `enemy3` and the wreck car3.
  Object& car = enemy({0, 0.5f, 40}, "Enemy2");
  // The radar reaches from z 10 to 70 and so overlaps the road, which begins at z 58. The sensor
  // ends at z 41.5, and it alone carries the component that reacts to the road.
  add_trigger<SphereCollider>(car.add_child("Radar"), 30.f);
  add_trigger<BoxCollider>(car.add_child("RoadSensor"), Vec3{1.5f, 0.5f, 3}).object().add<aicount>();
  const ObjectRef alive = car;
  run_frames(3);
  ASSERT_TRUE(alive) << "the radar overlaps the road, the wheels do not";

  car.set_position({0, 0.5f, 60});
  run_frames(3);
  EXPECT_FALSE(alive);
  EXPECT_EQ(state().enemy, 0);
  EXPECT_EQ(state().totalenemy, 3);
  EXPECT_FALSE(state().enemy3) << "no kill: the slot stays open";
  EXPECT_TRUE(scene().find("car3(Clone)"));
  run_seconds(5.5f);
  EXPECT_FALSE(scene().find("car3(Clone)")) << "the slot's wreck stays 5 s";
}

TEST_F(Arena, AMissileThatLosesItsLockIsRemovedAfterSomeSeconds) {
  Object& far = enemy({0, 0, 200});
  state().missile = 1;
  state().playermissile = true;
  guns->enemys = far;
  guns->SpawnProjectile1();
  run_seconds(0.5f);
  state().playermissile = false;  // the car left the lock: the missile stops in the air
  run_seconds(0.5f);
  ASSERT_EQ(count_tagged("Missle"), 1);
  // Reads the shot's own default lifetime instead of repeating the number. The missile is already
  // a second old, so the wait surely passes its end.
  run_seconds(Shot{}.lifetime);
  EXPECT_EQ(count_tagged("Missle"), 0);
  EXPECT_EQ(arena_bar(far).fill_amount(), 1);
}

TEST_F(Arena, RunningOutOfShotsLosesOnceAndNotAfterAWin) {
  Object& display = spawn("ShotsLeft");
  display.add<TextMesh>("", TextStyle{});
  Object& dialog = *scene().find("GameOverDialog");
  // The won round comes first: empty guns must then leave both the flag and the dialog alone.
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "playing");
    state().gamewin = won;
    state().gameover = false;
    state().shoot = 4;
    // A new component for each round, as it reports the loss once. The old one is switched off and
    // removed at the end of the round, so that it cannot act in the next.
    auto& shots = display.add<remainshoot>();
    shots.shoot = display;
    run_frames(1);
    EXPECT_EQ(display.get<TextMesh>().text, "04");
    state().shoot = 0;
    run_seconds(2);
    EXPECT_EQ(display.get<TextMesh>().text, "00");
    EXPECT_EQ(state().gameover, !won);
    EXPECT_EQ(dialog.local_position().y == 0, !won);
    // Moved away again by hand: if the loss were reported a second time, the dialog would come
    // back to 0.
    dialog.set_local_position({0, 10, 0});
    run_seconds(2);
    EXPECT_EQ(dialog.local_position().y, 10) << "once";
    display.get<remainshoot>().set_enabled(false);
    scene().remove_at_frame_end(display.get<remainshoot>());
    run_frames(1);
  }
}

TEST_F(Arena, KillsThatReachOrPassTheTargetWin) {
  struct Case {
    int level, kills;
    bool wins;
  };
  // Level 2 wants 3 kills, level 9 uses the row of level 1 (2), level 24 that of level 8 (9); 25 has no target.
  const Case cases[] = {{2, 2, false},  {2, 3, true},   {2, 5, true},   {9, 2, true},
                        {24, 8, false}, {24, 10, true}, {25, 40, false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "level " << each.level << ", kills " << each.kills);
    state().i_CurrentLevel = each.level;
    state().enemy = each.kills;
    state().gamewin = false;
    auto& outcome = car.add<playerwin>();
    outcome.controls = Slots(9, part());
    outcome.filling = scene().find("PlayerFilling");
    run_frames(1);
    EXPECT_EQ(state().gamewin, each.wins);
    EXPECT_EQ(outcome.check, each.wins);
    // The components pile up on the one car, so the used one is switched off before the next case
    // changes the record.
    outcome.set_enabled(false);
  }
}

TEST_F(Arena, AnEmptyBarLosesWithTheWreckOfTheChosenCarAndTheLevelOverDialog) {
  // The cars count from 0, so 2 leaves the wreck Player3. There is no wreck template for 7; the
  // fight is still lost, but the car stays in view.
  for (const int carsno : {2, 7}) {
    SCOPED_TRACE(testing::Message() << "carsno " << carsno);
    state() = GameManager{};
    state().carsno = carsno;
    Object& player = spawn("Player", {0, 0.5f, 0});
    player.add<Rigidbody>();
    auto& outcome = player.add<playerwin>();
    outcome.controls = Slots(9, part());
    outcome.filling = scene().find("PlayerFilling");
    // Nearly empty is not lost; the loss begins when the bar reaches 0.
    scene().find("PlayerFilling")->get<Image>().set_fill_amount(0.01f);
    run_frames(2);
    EXPECT_FALSE(state().gameover) << "a bar above 0 by any amount";
    scene().find("PlayerFilling")->get<Image>().set_fill_amount(0);
    Object& dialog = *scene().find("LevelOverDialog");
    // Put back at its waiting height, so that a 0 further down can come from this round alone.
    dialog.set_local_position({0, 10, 0});
    run_seconds(1);
    EXPECT_EQ(bool(scene().find("Player3(Clone)")), carsno == 2);
    // Three seconds after the bar ran out the loss is declared and the dialog is up; the wreck has
    // been there since the first of them.
    run_seconds(2);
    EXPECT_TRUE(state().gameover);
    EXPECT_EQ(dialog.local_position().y, 0);
    EXPECT_EQ(player.position().y > 50, carsno == 2) << "out of sight behind its wreck";

    state().gameover = false;  // as Continue does
    run_frames(1);
    EXPECT_TRUE(is_near(player.position(), {0, 0.5f, 0}, 0.1f)) << "back where it was lost";
    EXPECT_EQ(scene().find("PlayerFilling")->get<Image>().fill_amount(), 1) << "repaired";
    EXPECT_FALSE(outcome.check) << "and the fight goes on";
    player.destroy();
    // The clock has to run again before the wait below, which clears the first round's wreck; the
    // second round expects to find none.
    game_clock().set_time_scale(1);  // the dialog stopped the clock
    run_seconds(6);
  }
}

TEST_F(Arena, OnePressOfThePointerGunOnTheViewFiresOneShellAndAPressOnAControlNone) {
  spawn("Eye", {0, 10, -10}, {30, 0, 0}).add<Camera>();
  spawn("Canvas").add<Canvas>();
  // The button covers x 5 to 7 and y -4 to -2: the tap at (2, -1) misses it and the one at (6, -3)
  // lands in its middle.
  Object& control = scene().find("Canvas")->add_child("FireBtn", {6, -3, 0});
  control.add<Button>(Vec2{2});
  Object& turret = car.add_child("Turret", {0, 2, 0});
  auto& gun = turret.add<ShootFromMouse1>();
  turret.add<AudioSource>(nullptr);
  gun.projectile = "Bullet";
  gun.weapon = turret;
  gun.spawnProjectilePosition = turret.add_child("Muzzle", {0, 0, 1});
  gun.projectileVelocity = bullet_push;
  // Fingers are reported in pixels, so the point is converted first. A frame runs after the press
  // and another after the release, which lets the gun see both.
  const auto tap = [&](Vec2 point) {
    input().report_finger(FingerEvent::Phase::down, 0, input().screen().to_pixel(point));
    run_frames(1);
    input().report_finger(FingerEvent::Phase::up, 0, input().screen().to_pixel(point));
    run_frames(1);
  };
  tap({2, -1});
  EXPECT_EQ(gun.shots(), 1);
  EXPECT_EQ(count_tagged("Bullet"), 1);
  EXPECT_GT(gun.mousePosition.x, 0) << "it aims where the finger is";
  tap({6, -3});
  // The count stays at 1: the press belonged to the button, so no shell was added.
  EXPECT_EQ(gun.shots(), 1);
}

}  // namespace
}  // namespace game
