#include "content/campaigns/race/bike_race.h"
#include "content/campaigns/race/race_referee.h"
#include "engine/scene/scene.h"
#include "engine/store/preferences.h"
#include "game/menus/main_menu.h"
#include "game/opponents/bike_race.h"
#include "playtest/session.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

class BikeRaceLevel : public LevelTrialTest {
 protected:
  /// Under the player's stored name, if one is given.
  void open_race(int level, std::string name = "") {
    for (const content::Campaign& race : content::bike_races()) {
      if (!race.card_of(level)) continue;
      game::state() = {};
      race.choose(level);
      open(
          [&race, level, name](content::Stage& stage) {
            if (!name.empty()) engine::preferences().set_string(game::textfield::name_key, name);
            race.build(stage, level);
          },
          race.environment);
    }
  }
  static const content::race::RaceReferee& referee() { return find("Level24")->get<content::race::RaceReferee>(); }
  static std::vector<std::string> board() {
    std::vector<std::string> names;
    for (const auto& name : game::Ranking_list::NAMES_()) {
      if (name) names.push_back(*name);
    }
    return names;
  }
};

TEST_F(BikeRaceLevel, TheRidersLapAndAPlayerWhoWaitsIsBeatenByThreeOfThem) {
  open_race(26);
  EXPECT_FALSE(game::state().b_IsTimeEnable) << "a race has no countdown";
  ASSERT_TRUE(run_until([] { return game::state().gameover; }, 150));
  EXPECT_EQ(board().size(), 3u);
  EXPECT_FALSE(referee().racers.front().finished);
  run_seconds(3);
  EXPECT_EQ(open_dialog(), "GameOverDialog");
}

TEST_F(BikeRaceLevel, TheAutopilotRacesThroughTheCheckpointsOnThePadIntoTheFirstThreeUnderItsStoredName) {
  open_race(25, "Sam");
  ASSERT_TRUE(play_until([] { return game::state().gamewin; }, 150));
  const std::vector<std::string> names = board();
  const auto place = std::find(names.begin(), names.end(), "Sam");
  ASSERT_NE(place, names.end());
  EXPECT_LT(place - names.begin(), content::race::RaceReferee::podium);
}

}  // namespace
}  // namespace playtest
