/*
 * Checks three helpers on small object trees and on the preference store. The sorter and the tree
 * walk are components that work as frames pass, so their tests build the tree first, let time run
 * and then read parents, order and components. The lock flags answer at once and are checked
 * through their getters as well as through the stored keys.
 */
#include "game/scenery/scene_utilities.h"

#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/preferences.h"
#include "support/engine_test.h"

namespace game {
namespace {

using SceneUtilities = EngineTest;

TEST_F(SceneUtilities, TheSorterMovesChildrenInTheOrderOfTheirFirstThreeCodesAndLeavesTheRest) {
  Object& from = spawn("From");
  Object& target = spawn("Sorted");
  // Equal triples keep their order; capitals come before the underscore, and that before small letters. A digit or
  // a right brace keeps a child where it was, while a left brace and a bar take part.
  for (const char* name : {"wpb2", "_ab", "Abc", "wpb1", "1ab", "a}b", "a{b", "a|b", "wpa"}) from.add_child(name);
  // By character code 'A' is 65, '_' 95, 'a' 97, '{' 123 and '|' 124, so "a{b" goes before "a|b".
  // "wpb2" stays ahead of "wpb1" because only "wpb" is compared and it was added first.
  auto& sorter = from.add<SortMyWayQib>();
  sorter.fromThis = from;
  sorter.NameOfParent = "Sorted";
  run_seconds(SortMyWayQib::moving_after + 0.1f);

  std::vector<std::string> sorted, left;
  // Children are listed in the order they were attached, so this list shows the order of the moves
  // and not just which children moved.
  for (const Object* child : target.children()) sorted.push_back(child->name());
  for (const Object* child : from.children()) left.push_back(child->name());
  EXPECT_EQ(sorted, (std::vector<std::string>{"Abc", "_ab", "a{b", "a|b", "wpa", "wpb2", "wpb1"}));
  EXPECT_EQ(left, (std::vector<std::string>{"1ab", "a}b"}));
}

TEST_F(SceneUtilities, TheSorterStopsGatheringAtAShortName) {
  Object& from = spawn("From");
  spawn("RANDOMT");
  for (const char* name : {"bbb", "ab", "aaa"}) from.add_child(name);
  // No parent name is set here, so the children go to the default one, "RANDOMT". "bbb" is
  // gathered, "ab" has only two characters and ends the gathering, and "aaa" stays behind although
  // it would have sorted first.
  from.add<SortMyWayQib>().fromThis = from;
  run_seconds(SortMyWayQib::moving_after + 0.1f);
  ASSERT_EQ(find("RANDOMT")->children().size(), 1u);
  EXPECT_EQ(find("RANDOMT")->child(0).name(), "bbb");
}

TEST_F(SceneUtilities, TheWalkGivesWhatIsDrawnAColliderTakesAnimationsAwayAndStopsAtItsMark) {
  Object& root = spawn("Track");
  const auto drawn = [](Object& parent, const char* name) -> Object& {
    Object& object = parent.add_child(name);
    object.add<MeshRenderer>(std::make_shared<Mesh>());
    return object;
  };
  Object& tyres = drawn(root, "Tyres");
  Object& post = drawn(root, "Post");
  post.add<BoxCollider>(Vec3{1});
  post.add<Animation>();
  Object& group = root.add_child("Group");
  Object& inner = drawn(group, "Inner");
  // The mark lies inside the group while "After" hangs on the root, so the check below holds only
  // if the mark ends the whole walk and not just the group's part of it.
  group.add_child(std::string(mesher::end_of_walk));
  Object& after = drawn(root, "After");

  auto& walk = root.add<mesher>();
  walk.XXX = root;
  run_frames(1);
  EXPECT_TRUE(tyres.try_get<MeshCollider>());
  EXPECT_TRUE(inner.try_get<MeshCollider>());
  EXPECT_FALSE(post.try_get<MeshCollider>()) << "it has a collider of its own";
  // The colliders are expected after one frame, but the animation is looked for only after a
  // second.
  run_frames(1);
  EXPECT_FALSE(post.try_get<Animation>());
  EXPECT_FALSE(after.try_get<MeshCollider>()) << "past the mark";
  EXPECT_EQ(walk.count_objects, 5) << "the root, the tyres, the post, the group and the inner one";
}

TEST_F(SceneUtilities, TheJetSkiAndWorldLocksAreKeptInTheStore) {
  auto& locks = spawn("Locks").add<prefs1>();
  // Gives eight flags: places 0 to 6 are jet ski numbers, of which 1 to 5 are real, and place 7 is
  // the second world.
  const auto locked = [&] {
    std::vector<bool> flags;
    for (int i = 0; i <= prefs1::jet_skis + 1; ++i) flags.push_back(locks.check_jetski_locked(i));
    flags.push_back(locks.check_world2());
    return flags;
  };
  // Numbers 0 and 6 are no jet ski's: they read as open, whatever the store holds.
  EXPECT_EQ(locked(), std::vector<bool>(8, false)) << "nothing is locked before the first run's flags";
  locks.setFIRST();
  EXPECT_EQ(locked(), (std::vector<bool>{false, false, true, true, true, true, false, true}));
  // A stored 0 means open and 1 means locked. The default of -1 tells a 0 that was really written
  // from a key that is absent.
  EXPECT_EQ(preferences().get_int("JETSKI1", -1), 0);
  EXPECT_EQ(preferences().get_int("WORLD22"), 1);
  locks.unlock_jetski(3);
  // Numbers outside 1 to 5 must leave no key behind; the last check of the test looks for exactly
  // that.
  locks.unlock_jetski(0);
  locks.unlock_jetski(6);
  locks.unlock_WORLD2();
  EXPECT_EQ(locked(), (std::vector<bool>{false, false, true, false, true, true, false, false}));
  EXPECT_FALSE(preferences().has("JETSKI0") || preferences().has("JETSKI6"));
}

}  // namespace
}  // namespace game
