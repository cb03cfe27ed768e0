#include "game/missions/truck_stops.h"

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

}  // namespace
}  // namespace game
