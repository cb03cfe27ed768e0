/*
 * Checks the scene through what its objects can observe: where they are, which handlers run and in
 * what order, and when they can be found. Small behaviours record their calls while the tests step
 * whole frames, 30 to a second. Changes such as removal and loading take effect only as frames
 * run, so the number of frames stepped before each check is part of what is tested.
 */
#include "engine/scene/action.h"
#include "engine/scene/slots.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Writes what happens to it into a shared diary.
class Diarist : public Behaviour {
 public:
  // Keeps a reference, so the string must outlive each call of note. A test's own string ends
  // before the fixture does; a handler that wrote during the fixture's clean-up would use a dead
  // string.
  explicit Diarist(std::string& diary) : diary(diary) {}

  void on_create() override { note("create"); }
  void on_start() override { note("start"); }
  void on_physics_step() override { note("step"); }
  void on_update() override { note("update"); }
  void on_late_update() override { note("late"); }
  void note(const char* what) { diary += object().name() + ":" + what + " "; }

  std::string& diary;
};

class Toucher : public Behaviour {
 public:
  // Counts before and after the access that may fail. The gap between begun and finished is the
  // number of times the handler was cut short.
  void on_update() override {
    ++begun;
    slots[slot]->set_active(true);
    ++finished;
  }

  Slots slots;
  int slot = 0, begun = 0, finished = 0;
};

using SceneTest = EngineTest;

TEST_F(SceneTest, SpaceIsLeftHandedAndEulerAnglesApplyAboutZThenXThenY) {
  Object& object = spawn("object", Vec3{0}, {0, 90, 0});
  EXPECT_TRUE(is_near(object.forward(), x_axis));
  EXPECT_TRUE(is_near(object.right(), -z_axis));

  object.set_local_euler({90, 90, 90});
  EXPECT_TRUE(is_near(object.right(), x_axis));  // Z takes it up, X takes it forward, Y takes it right again.
  EXPECT_TRUE(is_near(object.forward(), -y_axis));

  // Reading wraps each angle into one turn: -20 becomes 340, and 1085 - 3 * 360 becomes 5. The
  // unwrapped angles keep what was set.
  object.set_local_euler({-20, 1085, 30});
  EXPECT_TRUE(is_near(object.local_euler(), {340, 5, 30}));
  EXPECT_EQ(object.unwrapped_euler().y, 1085);
  // Sends the angles through a rotation and back, which costs some precision, hence the wider
  // tolerance.
  object.set_local_rotation(object.local_rotation());
  EXPECT_TRUE(is_near(object.local_euler(), {340, 5, 30}, 0.01f));
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndScaleZeroBreedsNoNaN) {
  Object& parent = spawn("parent", {10, 0, 0}, {0, 90, 0});
  Object& child = parent.add_child("child", {0, 0, 2});
  EXPECT_TRUE(is_near(child.position(), {12, 0, 0}));
  parent.set_local_scale(2);
  EXPECT_TRUE(is_near(child.position(), {14, 0, 0}));
  // The child is now 4 along -z from its parent. That is the parent's right after the turn by 90
  // degrees, and scale 2 halves it, which gives a local x of 2.
  child.set_position({10, 0, -4});
  EXPECT_TRUE(is_near(child.local_position(), {2, 0, 0}));

  parent.set_local_scale(0);
  // With scale zero no local position could lead to this place, so the child stays at its parent.
  // Looking at its own position gives no direction either.
  child.set_position({1, 2, 3});
  child.look_at(child.position());
  EXPECT_TRUE(child.collapsed());
  EXPECT_TRUE(is_near(child.position(), parent.position()));
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrderAndNoPhysicsAtTimeScaleZero) {
  std::string diary;
  spawn("a").add<Diarist>(diary);
  Diarist& late_starter = spawn("b").add<Diarist>(diary);
  late_starter.set_enabled(false);
  run_frames(1);
  // The disabled behaviour is created but not started. One frame holds two physics steps.
  EXPECT_EQ(diary, "a:create b:create a:start a:step a:step a:update a:late ");

  diary.clear();
  late_starter.set_enabled(true);
  game_clock().set_time_scale(0);
  run_frames(1);
  EXPECT_EQ(diary, "b:start a:update b:update a:late b:late ");
}

TEST_F(SceneTest, FindSeesOnlyActiveObjectsAndRemovalWaitsForTheEndOfTheFrame) {
  Object& group = spawn("group");
  const ObjectRef item = group.add_child("item");
  item->set_tag("loot");
  group.set_active(false);
  EXPECT_FALSE(find("item") || scene().find_tagged("loot"));
  group.set_active(true);
  EXPECT_EQ(scene().find_tagged("loot"), item);

  // The earliest of several requests counts, whatever their order: one second is 30 frames, so the
  // item is still there after 29.
  group.destroy(5);
  group.destroy(1);
  group.destroy(3);
  run_frames(29);
  EXPECT_EQ(find("item"), item);
  run_frames(1);
  // A new object may take over the freed entry, and the old handle must not come to life with it.
  spawn("reuses the handle's entry");
  EXPECT_FALSE(item || find("item"));
}

TEST_F(SceneTest, AMissingObjectEndsOnlyItsHandlerAndIsLoggedOnce) {
  Toucher& broken = spawn("broken").add<Toucher>();
  // The broken one has no slots at all, so index 3 fails in each frame, while the other behaviour
  // runs on undisturbed.
  broken.slot = 3;
  Toucher& sound = spawn("sound").add<Toucher>();
  sound.slots = {spawn("target")};
  run_frames(3);
  EXPECT_EQ(broken.begun, 3);
  EXPECT_EQ(broken.finished, 0);
  EXPECT_EQ(sound.finished, 3);
  ASSERT_EQ(machine.warnings.size(), 1u);
  EXPECT_NE(machine.warnings[0].find("Toucher on \"broken\""), std::string::npos);
  // Announces the three aborted handlers to the fixture, one for each frame, although only one
  // warning was logged.
  expected_aborts = 3;
}

TEST_F(SceneTest, TemplatesAreCopiedByName) {
  scene().define_template("crate", [](Object& crate) { crate.add_child("lid", y_axis); });
  Object& copy = scene().instantiate("crate", {5, 0, 0});
  EXPECT_EQ(copy.name(), "crate(Clone)");
  EXPECT_TRUE(is_near(copy.child("lid").position(), {5, 1, 0}));
  EXPECT_THROW(scene().instantiate("barrel", Vec3{0}), MissingObject);
}

class SceneLoadTest : public EngineTest {
 protected:
  SceneLoadTest()
      : EngineTest({{.name = "first", .build = [] { spawn("old"); }},
                    {.name = "second",
                     .preparations = [] { return std::vector<SceneRecipe::Step>(3, [] {}); },
                     .build = [] { spawn("new"); }}}) {}
};

TEST_F(SceneLoadTest, TheOldSceneRunsOnUntilTheNewOneIsPreparedAndKeptObjectsSurvive) {
  scenes().load("first");
  run_frames(1);
  spawn("keeper").keep_across_loads();
  const AsyncLoad load = scenes().load_async(1);
  run_frames(2);
  // The numbers fit one step a frame, with the building as the fourth after three preparations: 2
  // / 4 = 0.5.
  EXPECT_FLOAT_EQ(load->progress, 0.5f);
  EXPECT_TRUE(find("old") && !find("new") && !load->done);
  run_frames(2);
  EXPECT_TRUE(load->done && load->progress == 1);
  EXPECT_TRUE(!find("old") && find("new") && find("keeper"));
}

}  // namespace
}  // namespace engine
