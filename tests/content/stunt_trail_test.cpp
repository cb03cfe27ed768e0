#include "content/campaigns/stunt/stunt_trail.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "controllers/bike/bike.h"
#include "engine/animation/animation.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/opponents/creature.h"
#include "game/opponents/stunt_damage.h"
#include "game/scenery/route_guide.h"
#include "playtest/album.h"
#include "playtest/layout_check.h"
#include "playtest/session.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

using engine::find;

Object& rider() { return *engine::scene().find_all_tagged("myCar").front(); }
controllers::Bike& bike() { return rider().get<controllers::Bike>(); }

/// Puts the bike `back` metres before an object on the deck, facing along the deck and in line with it.
void line_up_before(const Object& thing, float back) {
  rider().set_position(thing.position() - thing.forward() * back + Vec3{0, 0.1f, 0});
  rider().set_rotation(thing.rotation());
  rider().get<Rigidbody>().set_velocity(Vec3{0});
}

class StuntTrail : public LevelTrialTest {
 protected:
  void ride(float seconds) {
    (void)run_until([] { return false; }, seconds, [&] { hands.hold(showing_control("Forward")); });
  }
  /// Taps a button of an end dialog, as a player would: past the tip card that the first end dialog brings.
  [[nodiscard]] bool tap(const char* button) {
    const auto reachable = [](const char* name) -> const Control* {
      const Control* control = showing_control(name);
      return control && control->is_reachable() ? control : nullptr;
    };
    int frame = 0;
    const bool found = run_until([&] { return reachable(button) != nullptr; }, 10,
                                 [&] {
                                   if (++frame % 2 == 0) hands.hold(reachable("CloseAdvertBtn"));
                                 });
    if (!found) return false;
    hands.hold(reachable(button));
    for (int step = 0; step < 3; ++step) run_frame();
    return true;
  }
  [[nodiscard]] bool wait_for_dialog(std::string_view name) {
    int frame = 0;
    return run_until([=] { return open_dialog() == name; }, 8,
                     [&] {
                       const Control* card = showing_control("CloseAdvertBtn");
                       if (++frame % 2 == 0 && card && card->is_reachable()) hands.hold(card);
                     });
  }
  void press_continue() {
    ASSERT_TRUE(tap("ContinueBtn"));
    ASSERT_TRUE(run_until([] { return !game::state().gameover; }, 5));
  }
};

TEST_F(StuntTrail, TheBicycleIsRiddenWithTheFiveButtonPadAlone) {
  open(content::stunt(), 1);
  ASSERT_TRUE(run_until([] { return showing_control("Forward") != nullptr; }, 8));
  for (const char* button : {"Left", "Right", "Backward", "Shift"}) EXPECT_TRUE(showing_control(button)) << button;
  EXPECT_FALSE(showing_control("Throttle") || showing_control("Brake") || showing_control("SteeringWheel"));
  const float deck = rider().position().y;
  ride(3);
  EXPECT_GT(bike().current_speed(), 15);
  EXPECT_NEAR(rider().position().y, deck, 0.5f) << "it rides on the boards";

  // Pause takes the pad away and stops the ride; Resume gives both back.
  ASSERT_TRUE(tap("PauseBtn"));
  ASSERT_TRUE(wait_for_dialog("PauseDialog"));
  EXPECT_FALSE(showing_control("Forward"));
  const Vec3 paused_at = rider().position();
  run_seconds(1);
  EXPECT_LT(glm::distance(rider().position(), paused_at), 0.1f);
  ASSERT_TRUE(tap("ResumeBtn"));
  EXPECT_TRUE(run_until([] { return showing_control("Forward") && !game::state().pause; }, 3));
  ride(1);
  EXPECT_GT(bike().current_speed(), 15);
}

TEST_F(StuntTrail, AtTheFlagTheFinishCameraSwingsRoundTheRiderAndThenTheLevelIsComplete) {
  open(content::stunt(), 1);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  line_up_before(first_live<game::Goal>()->object(), 12);
  ASSERT_TRUE(run_until([] { return game::state().gamewin; }, 5, [&] { hands.hold(showing_control("Forward")); }));
  EXPECT_FALSE(game::state().b_IsTimeEnable) << "the clock stops at the line";
  EXPECT_FALSE(showing_control("Forward"));
  run_seconds(2);
  EXPECT_TRUE(find("Finish")) << "the finish is seen through its camera";
  EXPECT_NE(open_dialog(), "LevelCompleteDialog") << "not before the swing and the pause after it";
  EXPECT_TRUE(run_until([] { return open_dialog() == "LevelCompleteDialog"; }, 4));
  EXPECT_LT(bike().current_speed(), 3) << "the rider has braked to a stop";

  // Replay rides the level again from the start; Next goes on to choose the next level.
  ASSERT_TRUE(tap("ReplayBtn"));
  ASSERT_TRUE(run_until([] { return showing_control("StartBtn") != nullptr; }, 5));
  EXPECT_FALSE(game::state().gamewin);
  hands.hold(showing_control("StartBtn"));
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  line_up_before(first_live<game::Goal>()->object(), 12);
  ASSERT_TRUE(run_until([] { return open_dialog() == "LevelCompleteDialog"; }, 10,
                        [&] { hands.hold(showing_control("Forward")); }));
  ASSERT_TRUE(tap("NextBtn"));
  run_seconds(0.5f);
  EXPECT_EQ(engine::scenes().current_index(), game::selection_scene);
  EXPECT_EQ(game::state().i_CurrentLevel, 2);
}

TEST_F(StuntTrail, ThePadAndTheDamageBarFitEachScreenShape) {
  for (const Screen shape : {Screen{1024, 768}, Screen{1680, 720}, Screen{1280, 720}}) {
    open(content::stunt(), 2, shape);
    ASSERT_TRUE(run_until([] { return showing_control("Forward") != nullptr; }, 8));
    EXPECT_EQ(find_layout_fault(), std::nullopt) << shape.width << "x" << shape.height;
  }
}

TEST_F(StuntTrail, EachLevelCountsDownFromItsOwnTimeAndOtherCampaignsKeepTheirs) {
  // The first trail is short; the same number in another campaign keeps the game's own, longer time.
  open(content::stunt(), 1);
  const float own = game::GameController::countdown_of(1);
  EXPECT_GT(own, 25);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  EXPECT_LE(game::state().timer, own);
  EXPECT_GT(game::state().timer, own - 8) << "and counts down from it";
  const content::Campaign& other = content::campaigns().front();
  ASSERT_NE(other.key, "stunt");
  other.choose(1);
  EXPECT_GT(game::GameController::countdown_of(1), own + 60);
}

TEST_F(StuntTrail, TheWayAndTheHintLineLeadPastEachGadget) {
  struct Ahead {
    int level;
    const char* gadget;
    const char* hint;
  };
  const Ahead gadgets[] = {{1, "slowPad", "The blue pad slows the world down"},
                           {2, "Bumper", "Weave past the red post!"},
                           {3, "forcePad", "Hit the pad straight to fly the gap!"},
                           {4, "StrawFire", "Steer round the burning straw!"}};
  for (const auto& [level, gadget, hint] : gadgets) {
    SCOPED_TRACE(gadget);
    open(content::stunt(), level);
    ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
    if (level == 1) {
      EXPECT_EQ(goal_hint(), "Ride to the flag") << "with nothing near";
    }
    if (level == 3) {
      // The way swings round the posts on their own stretches only: over the gap it keeps to the middle, where
      // the boost pad throws the bike straight across.
      for (const Vec3 point : first_live<game::Goal>()->way) {
        const bool over_the_gap = point.x > -110 && point.x < -88 && point.z < 100;
        EXPECT_TRUE(!over_the_gap || std::abs(point.z - 60) < 0.01f) << point.x << " " << point.z;
      }
    }
    line_up_before(*find(gadget), 15);
    run_seconds(0.1f);
    EXPECT_EQ(goal_hint(), hint);
  }
}

TEST_F(StuntTrail, AlongTheWholeWayTheHintLineNamesTheGadgetThatIsNextOnTheTrail) {
  // Legs that run side by side a few metres apart must not lend each other their hints.
  struct Gadget {
    const char* name;
    const char* hint;
  };
  const Gadget gadgets[] = {
      {"SpinDrum", "Steer round the spinning drum!"},          {"JackCylinder", "Jack ahead: pass on the clear side!"},
      {"Sweeper", "Hay rake ahead: keep to the far side!"},    {"ResetPost", "Miss the teal post, or back you go!"},
      {"BurningCart", "Steer round the burning cart!"},        {"Mine", "Mine ahead: ride round it!"},
      {"FallingBridge", "The bridge is falling: keep going!"}, {"Bumper", "Weave past the red post!"},
      {"StrawFire", "Steer round the burning straw!"},         {"Ramp", "Hit the ramp square!"},
      {"slowPad", "The blue pad slows the world down"}};
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    open(content::stunt(), level);
    ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
    // The gander keeps well away: its own call is another test's.
    if (const ObjectRef gander = find("Gander")) gander->set_position({2000, 5, 2000});
    const std::vector<Vec3> way = first_live<game::Goal>()->way;
    auto nearest_point = [&way](Vec3 place) {
      return size_t(
          std::min_element(way.begin(), way.end(),
                           [&](Vec3 a, Vec3 b) { return glm::distance(a, place) < glm::distance(b, place); }) -
          way.begin());
    };
    // Each gadget by the way's point beside it: the way's points lie 2 m apart, so 28 m is 14 of them. A yellow pad
    // boosts on the first levels, and throws the bike over a gap on the others.
    std::vector<std::pair<size_t, const char*>> on_the_way;
    const bool boosts = level == 1 || level == 4;
    engine::scene().for_each([&](const Object& object) {
      for (const Gadget& gadget : gadgets) {
        if (object.name() == gadget.name) on_the_way.emplace_back(nearest_point(object.position()), gadget.hint);
      }
      if (object.name() == "forcePad") {
        on_the_way.emplace_back(nearest_point(object.position()),
                                boosts ? "Ride straight over the yellow pad!" : "Hit the pad straight to fly the gap!");
      }
    });
    ASSERT_GE(on_the_way.size(), 2u);
    int checked = 0;
    // Up to a little short of the flag, where the Goal stops hinting.
    for (size_t at = 0; at + 6 < way.size(); ++at) {
      // Not where a gadget is just being passed or is just coming within reach of the hint line.
      if (std::any_of(on_the_way.begin(), on_the_way.end(),
                      [at](const auto& gadget) { return gadget.first == at || gadget.first == at + 14; }))
        continue;
      const char* expected = "Ride to the flag";
      size_t next = way.size();
      for (const auto& [point, hint] : on_the_way) {
        if (point > at && point < at + 14 && point < next) {
          next = point;
          expected = hint;
        }
      }
      rider().set_position(way[at] + Vec3{0, 0.1f, 0});
      rider().set_rotation(from_euler({0, heading_of(way[at + 1] - way[at]), 0}));
      rider().get<Rigidbody>().set_velocity(Vec3{0});
      run_seconds(0.05f);
      EXPECT_EQ(goal_hint(), expected) << "at " << way[at].x << " " << way[at].z;
      ++checked;
    }
    EXPECT_GT(checked, int(way.size()) / 2);
  }
}

struct Mishap {
  const char* name;
  int level;
  std::function<void()> set_up;
  std::function<void()> after_continue = [] {};  ///< What the level itself does on Continue.
};

/// Each way of losing a Stunt Trail level, set up on the trail.
const Mishap mishaps[] = {
    {"a fall", 1,
     [] {
       rider().set_position(rider().to_world({6, 0, 0}));
     }},  // Over the rail.
    {"a wreck", 2,
     [] {
       rider().get<game::damager>().barprogress = game::damager::per_hit;  // One knock from a wreck.
       line_up_before(*find("Bumper"), 6);
     }},
    {"fire", 4, [] { line_up_before(*find("StrawFire"), 7); }},
    {"the creature", 1,
     [] {
       Object& creature = engine::spawn("Creature", rider().to_world({0, 0, 12}));
       creature.add<Rigidbody>().set_kinematic(true);
       creature.add<BoxCollider>(Vec3{1.2f, 1.6f, 2});
       creature.add<Animation>(std::vector<ClipPtr>{share({.name = "Attack"})});
       creature.add<game::attack>().Target = rider();
     },
     [] {
       find("Creature")->set_position({0, -50, 0});
     }},  // Back to its den, far off.
};

/// Each way of losing a Stunt Trail level, and Continue after it: the rider is back on the boards, upright and in
/// the saddle, and rides on to the flag.
TEST_F(StuntTrail, AFallAWreckFireAndTheCreatureEachLoseAndContinuePutsTheRiderBackOnTheTrail) {
  for (const Mishap& mishap : mishaps) {
    SCOPED_TRACE(mishap.name);
    open(content::stunt(), mishap.level);
    ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
    ride(1);
    const float deck = rider().position().y;
    mishap.set_up();
    ASSERT_TRUE(
        run_until([] { return !showing_control("Forward"); }, 10, [&] { hands.hold(showing_control("Forward")); }))
        << "the pad goes at once";
    ASSERT_TRUE(run_until([] { return open_dialog() == "GameOverDialog"; }, 8));
    if (mishap.level == 1) {
      EXPECT_TRUE(bike().rider_thrown()) << "the rider is thrown off";
    }

    press_continue();
    mishap.after_continue();
    const Vec3 put_back_at = rider().position();
    run_seconds(1);
    EXPECT_LT(flat_distance(rider().position(), put_back_at), 0.5f) << "and stands until the rider pedals";
    EXPECT_NEAR(rider().position().y, deck, 0.6f) << "back on the boards";
    EXPECT_GT(rider().up().y, 0.95f);
    EXPECT_FALSE(bike().rider_thrown());
    EXPECT_FALSE(rider().get<Rigidbody>().is_kinematic());
    ASSERT_TRUE(showing_control("Forward"));
    if (mishap.level == 2) {
      EXPECT_GT(rider().get<game::damager>().barprogress, 0) << "patched up";
    }
    for (const Object* part : rider().children())
      EXPECT_FALSE(part->name() == "Fire" && part->active_self()) << "and not alight";
    EXPECT_TRUE(play_until([] { return game::level_controller().win; }, 150)) << "the level plays on to a win";
  }
}

/// Only on request, since it needs OpenGL ES: ODDJOBS_PICTURES=folder.
TEST_F(StuntTrail, PicturesOfTheFlightTheFinishAndTheLossesAreSavedOnRequest) {
  const char* folder = std::getenv("ODDJOBS_PICTURES");
  if (!folder) GTEST_SKIP() << "ODDJOBS_PICTURES names no folder";
  Album album(folder, "stunt_trail");
  open(content::stunt(), 3);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  ASSERT_TRUE(
      run_until([] { return find("StuntCamera") != nullptr; }, 20, [&] { hands.hold(showing_control("Forward")); }));
  for (const char* caption : {"take-off", "over the gap"}) {
    ride(0.4f);
    album.take(caption);
  }
  ASSERT_TRUE(
      run_until([] { return find("StuntCamera") == nullptr; }, 10, [&] { hands.hold(showing_control("Forward")); }));
  album.take("landed");

  open(content::stunt(), 1);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  line_up_before(first_live<game::Goal>()->object(), 12);
  ASSERT_TRUE(run_until([] { return game::state().gamewin; }, 5, [&] { hands.hold(showing_control("Forward")); }));
  for (const char* caption : {"finish", "finish swing"}) {
    run_seconds(1);
    album.take(caption);
  }
  ASSERT_TRUE(run_until([] { return open_dialog() == "LevelCompleteDialog"; }, 4));
  run_seconds(1);
  album.take("complete");

  for (const Mishap& mishap : mishaps) {
    open(content::stunt(), mishap.level);
    ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
    ride(1);
    mishap.set_up();
    ride(1.5f);
    album.take(formatted("lost by {}", mishap.name));
    ASSERT_TRUE(run_until([] { return open_dialog() == "GameOverDialog"; }, 8));
    run_seconds(1);
    album.take(formatted("game over by {}", mishap.name));
    press_continue();
    run_seconds(1);
    album.take(formatted("on after {}", mishap.name));
  }
  album.save_contact_sheet();
}

}  // namespace
}  // namespace playtest
