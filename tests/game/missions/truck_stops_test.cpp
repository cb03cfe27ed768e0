#include "game/missions/truck_stops.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace game {
namespace {

using StopRules = EngineTest;

TEST_F(StopRules, TheLaterLevelsTakeAnyNameOnceAndTheEarlierOnesOnlyTheirOwnEveryTime) {
  GameWin& run = spawn("Truck").add<GameWin>();
  struct Case {
    int level;
    const char* name;
    bool check, check1;
    const char* wanted;  ///< The name of the rule that acts; empty for none.
  };
  const Case cases[] = {
      {1, "1complete", true, false, "1complete"},   // No flag guards level 1.
      {1, "2complete", false, false, ""},           // Nor does another level's name count.
      {10, "anything", false, false, "1complete"},  // Level 10 takes the first stop by any name...
      {10, "anything", true, false, ""},            // ...once, and then its named stops.
      {10, "11complete", true, false, "11complete"},
      {11, "x", false, false, "2complete"},  // Level 11: the first stop by any name, then the second.
      {11, "x", false, true, "21complete"},
      {4, "4complete", false, false, "4complete"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.level << " " << each.name);
    state().i_CurrentLevel = each.level;
    run.check = each.check;
    run.check1 = each.check1;
    const GameWin::Rule* rule = run.rule_for(each.name, each.level);
    EXPECT_EQ(rule ? rule->name : "", std::string_view(each.wanted));
  }
}

TEST_F(StopRules, AtTheGateOfLevelSevenTheLevelSetGoesAndTheTruckIsHeldWithItsControlsAway) {
  state().i_CurrentLevel = 7;
  Object& set = spawn("Level7");
  state().go_Level[7] = set;
  Object& pause = spawn("PauseBtn");
  pause.add<Sprite>(Vec2{1}, Look{});
  pause.add<Button>(Vec2{1});
  Object& truck = spawn("Model_Truck");
  truck.add<BoxCollider>(Vec3{2, 2, 6});
  truck.add<Rigidbody>().use_gravity = false;
  auto& stops = truck.add<GameWin>();
  for (int slot = 0; slot < 4; ++slot) stops.controls.put(slot, spawn("Control"));
  Object& gate = spawn("Collider72", {0, 0, 2});
  gate.set_tag("MissionCollider");
  add_trigger<BoxCollider>(gate, Vec3{4});
  run_frames(3);
  EXPECT_FALSE(set.active());
  EXPECT_TRUE(truck.get<Rigidbody>().is_kinematic());
  EXPECT_EQ(stops.controls[0]->local_scale(), Vec3{0});
  EXPECT_FALSE(pause.get<Button>().enabled());
}

}  // namespace
}  // namespace game
