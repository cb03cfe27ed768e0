/*
 * Tests what can end a stunt ride: knocks, fire, a falling bridge and a chasing creature, along
 * with the jumps that move the guide lines. Collision and trigger handlers are called directly
 * with objects made for the purpose, so no real contact has to be staged. start() has to come
 * first in a test, since the bike and its damage script are null until then. The tests then step
 * frames and read the shared state, where gameover marks the loss, timer the seconds granted and
 * popcheck whether the loss has been shown.
 */
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/opponents/bridge.h"
#include "game/opponents/creature.h"
#include "game/opponents/fire_zone.h"
#include "game/opponents/stunt_damage.h"
#include "support/dialog_stand.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The rider's bike with its damage bar and flames, and what the game-over dialog needs; no world.
class StuntHazards : public EngineTest {
 protected:
  // May be called again within a test, as the loops over cases do. Each call makes a new bike and
  // points the members at it, so pointers taken from an earlier round must not be used afterwards.
  void start(int level) {
    start_bare_level(level);

    bike = &spawn("Bike");
    bike->set_tag("myCar");
    // There is no ground here, so gravity is off to keep the bike where it was put.
    bike->add<Rigidbody>().use_gravity = false;
    bike->add<BoxCollider>(Vec3{0.6f, 1.5f, 2});
    damage = &bike->add<damager>();
    damage->bar = spawn("Bar");
    damage->bar->add<ClippedSprite>(Vec2{1}, Look{});
    damage->man = bike->add_child("Rider");
    damage->fire = spawn("Fire");
    damage->fire->set_active(false);
    damage->bar1 = spawn("BarFrame");
    // These are the heights at rest; the jump test expects the lines to come back to them.
    damage->line = spawn("Line", {0, -9.33f, 0});
    damage->line1 = spawn("Line1", {0, -9.26f, 0});
    damage->line2 = spawn("Line2", {0, 2.03f, 0});
    damage->controls = Slots(damager::control_slots, spawn("Pedal"));
    run_frames(1);
  }

  // The object is put 50 below the bike, so that the two do not touch by themselves and the direct
  // calls remain the source of the event.
  Object& thing(const char* tag, bool trigger) {
    Object& made = spawn(tag, {0, -50, 0});
    made.set_tag(tag);
    made.add<BoxCollider>(Vec3{1}).is_trigger = trigger;
    return made;
  }
  // A knock comes from a solid collider through the collision handler, while enter() below uses a
  // trigger volume and the trigger handler. The script treats a wreck differently depending on
  // which of them it came through.
  void knock(const char* tag) {
    Object& by = thing(tag, false);
    damage->on_collision_enter({by.get<Collider>(), by, Vec3{0}, {}});
  }
  void enter(const char* tag) { damage->on_trigger_enter(thing(tag, true).get<Collider>()); }

  Object* bike = nullptr;
  damager* damage = nullptr;
};

TEST_F(StuntHazards, FourKnocksOfAnyKindWreckTheBikeAndLoseTheLevelOnce) {
  struct Case {
    const char* tag;
    bool by_volume;
    float seconds_to_dialog;
  };
  for (const Case& each :
       {Case{"force", false, 0.5f}, Case{"Head", false, 0.5f}, Case{"down", false, 0.5f}, Case{"up", true, 3}}) {
    SCOPED_TRACE(each.tag);
    start(3);
    const float countdown = state().timer;
    for (int n = 1; n <= 4; ++n) {
      EXPECT_FALSE(state().gameover) << "before knock " << n;
      each.by_volume ? enter(each.tag) : knock(each.tag);
    }
    EXPECT_FLOAT_EQ(damage->bar->get<ClippedSprite>().clip.width, 0);
    EXPECT_TRUE(state().gameover);
    // Further knocks on a wrecked bike must not grant the grace again; the timer is compared with
    // its value from before the first knock.
    for (int n = 0; n < 3; ++n) knock("Head");
    EXPECT_FLOAT_EQ(state().timer, countdown + damager::wreck_grace) << "a wreck is lost once, not at every knock";
    run_frames(1);
    EXPECT_EQ(damage->man->active(), !each.by_volume) << "a wreck in a volume throws the rider off";
    EXPECT_EQ(damage->fire->active(), each.by_volume) << "and sets the bike alight";
    EXPECT_FALSE(find("PauseBtn")->get<Button>().enabled());
    // Brackets the delay. For 0.5 s, the frame above and 0.4 s make about 0.43 s, when nothing is
    // shown yet; 0.2 s more brings it to about 0.63 s, when the loss has been.
    run_seconds(each.seconds_to_dialog - 0.1f);
    EXPECT_EQ(state().popcheck, 0);
    run_seconds(0.2f);
    EXPECT_EQ(state().popcheck, 1);
  }
}

TEST_F(StuntHazards, GoingOnAfterAWreckPatchesTheBikeUpAndItCanBeWreckedAgain) {
  start(3);
  for (int n = 0; n < 4; ++n) enter("up");
  // Waits past the 3 s that a wreck in a volume takes to be shown, so the bike is patched up after
  // the loss is complete.
  run_seconds(3.5f);
  damage->patch_up(0.5f);
  EXPECT_TRUE(damage->man->active() && !damage->fire->active() && damage->bar1->active());
  EXPECT_FLOAT_EQ(damage->bar->get<ClippedSprite>().clip.width, 0.5f);
  const float countdown = state().timer;
  // Four knocks use up a full bar, a quarter each. From 0.5 the first leaves 0.25 and adds no
  // time; the second reaches 0, and the grace is granted once more.
  knock("Head");
  EXPECT_FLOAT_EQ(state().timer, countdown);
  knock("Head");
  EXPECT_FLOAT_EQ(state().timer, countdown + damager::wreck_grace) << "the second knock wrecks it again";
  // Patching up sets the bar and does not add to it: twice 0.5 still gives 0.5 and not 1.
  damage->patch_up(0.5f);
  damage->patch_up(0.5f);
  EXPECT_FLOAT_EQ(damage->barprogress, 0.5f);
}

TEST_F(StuntHazards, AWinBeforeTheWreckIsShownSuppressesTheLoss) {
  start(3);
  for (int n = 0; n < 4; ++n) knock("force");
  // The win falls between the wreck and the dialog due 0.5 s later. One second on, that dialog
  // must still not have been shown.
  state().gamewin = true;
  run_seconds(1);
  EXPECT_EQ(state().popcheck, 0);
}

TEST_F(StuntHazards, AJumpLaunchesTheBikeAndSlidesTheGuideLinesOfItsLevel) {
  struct Case {
    int level;
    std::vector<std::pair<const char*, float>> out;  ///< Lines and their heights, out and later back.
    std::vector<std::pair<const char*, float>> back;
  };
  // Level 6 moves two lines, level 10 just Line2 and level 2 just Line. The entries that equal a
  // height at rest, such as Line at -9.33 for level 10, check that the other line stays put.
  const Case cases[] = {
      {6, {{"Line1", -7.5f}, {"Line", -7.56f}}, {{"Line1", -9.26f}, {"Line", -9.33f}}},
      {10, {{"Line2", 4.5f}, {"Line", -9.33f}}, {{"Line2", 2.03f}}},
      {2, {{"Line", -7.56f}, {"Line2", 2.03f}}, {{"Line", -9.33f}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "level " << each.level);
    start(each.level);
    enter("jump");
    EXPECT_GT(bike->get<Rigidbody>().velocity().y, 1.9f / 1000 * 1);  // 1 kg here: a big shove up.
    // The lines have arrived at their outer heights after 1.5 s, and 2 s later they are back at
    // rest.
    run_seconds(1.5f);
    for (auto [name, y] : each.out) EXPECT_NEAR(find(name)->local_position().y, y, 1e-3f) << name;
    run_seconds(2);
    for (auto [name, y] : each.back) EXPECT_NEAR(find(name)->local_position().y, y, 1e-3f) << name;
    EXPECT_FALSE(state().gameover);
  }
}

TEST_F(StuntHazards, FireLosesTheLevelOnceFiveSecondsLater) {
  start(7);
  auto& flames = bike->add<fires>();
  flames.fir = {spawn("Flames1"), spawn("Flames2")};
  // Both flames start hidden, so that the one lit later shows which variant was chosen.
  flames.fir[0]->set_active(false);
  flames.fir[1]->set_active(false);
  flames.controls = Slots(fires::control_slots, spawn("Pedal"));
  flames.timer = spawn("Clock");
  flames.timer->add<AudioSource>(nullptr);
  run_frames(1);
  const float countdown = state().timer;
  // Three entries into the fire add one grace to the timer, which shows that the later two are
  // ignored.
  for (int n = 0; n < 3; ++n) flames.on_trigger_enter(thing("fire", true).get<Collider>());
  EXPECT_FLOAT_EQ(state().timer, countdown + fires::grace) << "more flames do not schedule more losses";
  run_frames(1);
  EXPECT_TRUE(flames.fir[0]->active()) << "the flames of variant 1";
  EXPECT_FALSE(flames.fir[1]->active());
  // With the frame above this makes about 4.83 s, just short of the loss at 5 s; the next 0.4 s
  // carries it past. Unlike a wreck, the fire leaves gameover unset until then.
  run_seconds(4.8f);
  EXPECT_FALSE(state().gameover);
  run_seconds(0.4f);
  EXPECT_TRUE(state().gameover);
  EXPECT_EQ(state().popcheck, 1);
}

TEST_F(StuntHazards, TheBridgeDropsItsPlanksInTurnOnceTheRiderIsOnIt) {
  start(9);
  // Stands 100 away from the bike, so the bike does not enter the volume before the test says so.
  Object& bridge = spawn("Bridge", {0, 0, 100});
  add_trigger<BoxCollider>(bridge, Vec3{3, 2, 12});
  for (int n = 0; n < 3; ++n) {
    Object& plank = bridge.add_child(fmt::format("Plank{}", n), {0, 0, float(n) * 2});
    plank.add<BoxCollider>(Vec3{3, 0.2f, 2});
    // A kinematic plank stays in place; the bridge drops it by making it dynamic, which is what
    // the checks below look for.
    plank.add<Rigidbody>().set_kinematic(true);
  }
  // The list of planks is not filled here: the script has found all three by the end of the first
  // frame, so they are built before it is added.
  auto& collapse = bridge.add<Bridg>();
  run_frames(1);
  ASSERT_EQ(collapse.BrigdePart.size(), 3u);
  collapse.on_trigger_enter(thing("Traffic", false).get<Collider>());
  run_seconds(1);
  EXPECT_TRUE(bridge.child("Plank0").get<Rigidbody>().is_kinematic()) << "only the rider brings it down";

  collapse.on_trigger_enter(bike->get<Collider>());
  run_frames(1);
  EXPECT_FALSE(bridge.child("Plank0").get<Rigidbody>().is_kinematic());
  EXPECT_TRUE(bridge.child("Plank1").get<Rigidbody>().is_kinematic());
  // By now the first plank's collider is a trigger, which no longer holds anything up, and the
  // second plank has been let go in its turn.
  run_seconds(0.4f);
  EXPECT_TRUE(bridge.child("Plank0").get<BoxCollider>().is_trigger);
  EXPECT_FALSE(bridge.child("Plank1").get<Rigidbody>().is_kinematic());
  run_seconds(1);
  EXPECT_FALSE(bridge.child("Plank2").get<Rigidbody>().is_kinematic());
  EXPECT_EQ(collapse.BrigdePart.size(), 1u) << "the last plank stays listed";
}

TEST_F(StuntHazards, TheCreatureRunsAtItsTargetAndCatchingTheRiderLosesTheLevel) {
  start(10);
  Object& creature = spawn("Creature", {0, 0, -20});
  creature.add<Rigidbody>().set_kinematic(true);
  creature.add<BoxCollider>(Vec3{1, 2, 1});
  creature.add<Animation>(std::vector<ClipPtr>{share({.name = "Run"}), share({.name = "Attack"})});
  auto& chaser = creature.add<attack>();
  // The goal differs from the start in x alone, so the 2 s run at 3 m/s can be read from that
  // coordinate: 6 of the 20 metres.
  chaser.Target = spawn("Goal", {20, 0, -20});
  run_seconds(2);
  EXPECT_NEAR(creature.position().x, 6, 0.3f) << "3 m/s towards its target";

  const Collision bite{bike->get<Collider>(), *bike, Vec3{0}, {}};
  chaser.on_collision_enter(bite);
  EXPECT_TRUE(bike->get<Rigidbody>().is_kinematic()) << "the rider is held";
  EXPECT_TRUE(creature.get<Animation>().is_playing("Attack"));
  const Vec3 caught_at = creature.position();
  run_seconds(0.9f);
  EXPECT_FALSE(state().gameover);
  // A second bite must not start the wait anew. The loss is due about 1 s after the first one: it
  // has not come at 0.9 s but has at 1.1 s, whereas a restarted wait would last until about 1.9 s.
  chaser.on_collision_enter(bite);
  run_seconds(0.2f);
  EXPECT_TRUE(state().gameover && state().falling);
  EXPECT_TRUE(is_near(creature.position(), caught_at));
  EXPECT_EQ(state().popcheck, 1);
}

}  // namespace
}  // namespace game
