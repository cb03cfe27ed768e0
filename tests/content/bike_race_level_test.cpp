/*
 * Tests the bike races with the other riders, the referee and the result board all running.
 * open_race() finds the campaign that holds a level, resets the state and builds the race; the
 * tests then either leave the player standing, so that the other riders decide it, or give the pad
 * to the autopilot. Results are read from the game state, the referee and the global ranking list.
 * One test runs a whole session instead, to follow Replay and Next from scene to scene.
 */
#include "content/campaigns/race/bike_race.h"
#include "content/campaigns/race/race_referee.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/store/preferences.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/menus/main_menu.h"
#include "game/opponents/bike_race.h"
#include "playtest/album.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/session.h"
#include "support/level_trial_test.h"
#include "support/sprite_area.h"

namespace playtest {
namespace {

class BikeRaceLevel : public LevelTrialTest {
 protected:
  /// Under the player's stored name, if one is given.
  void open_race(int level, std::string name = "", const Screen& screen = {}) {
    for (const content::Campaign& race : content::bike_races()) {
      // Skips campaigns without a card for the level; if none has one, nothing is opened.
      if (!race.card_of(level)) continue;
      game::state() = {};
      race.choose(level);
      open(
          [&race, level, name](content::Stage& stage) {
            // Stored before race.build() runs, so that the name is already in place when the race
            // is set up.
            if (!name.empty()) engine::preferences().set_string(game::textfield::name_key, name);
            race.build(stage, level);
          },
          race.environment, screen);
    }
  }
  // The object goes by this name in levels 25 and 26 alike.
  static const content::race::RaceReferee& referee() { return find("Level24")->get<content::race::RaceReferee>(); }
  static std::vector<std::string> board() {
    std::vector<std::string> names;
    for (const auto& name : game::Ranking_list::NAMES_()) {
      // Places not yet taken are skipped, so the size is the number of names on the board and an
      // index is a place counted from 0.
      if (name) names.push_back(*name);
    }
    return names;
  }
};

TEST_F(BikeRaceLevel, TheRidersLapAndBeatAPlayerWhoWaitsWhoRacesAgainAfterContinue) {
  open_race(26);
  EXPECT_FALSE(game::state().b_IsTimeEnable) << "a race has no countdown";
  // The player touches nothing, so the race is lost once enough of the others have come in.
  ASSERT_TRUE(run_until([] { return game::state().gameover; }, 150));
  EXPECT_EQ(board().size(), 3u);
  // The player is the first of the racers.
  EXPECT_FALSE(referee().racers.front().finished);
  EXPECT_TRUE(referee().board_panel->active());
  EXPECT_FALSE(referee().board_panel->child("PlayerRow").active_self()) << "the player has no row until arriving";
  // The dialog holds back while the board is shown; the extra half second lets it open.
  run_seconds(content::race::RaceReferee::board_seconds + 0.5f);
  EXPECT_EQ(open_dialog(), "GameOverDialog");

  // Continue runs the race again from the grid, and this time the player races.
  ASSERT_TRUE(continue_after_loss());
  run_seconds(0.5f);
  // The ranking list is global, so names from the lost race would still be on the board if
  // Continue did not empty it.
  EXPECT_TRUE(board().empty());
  EXPECT_LT(flat_distance(referee().racers.front().bike->position(), referee().racers.front().grid.position), 1);
  EXPECT_TRUE(play_until([] { return game::state().gamewin; }, 150));
}

TEST_F(BikeRaceLevel, RidersGoRoundAPlayerWhoWaitsOnTheGridRatherThanShovingHimAlong) {
  // At the Farm the player starts in the front row, with riders close behind in the same column, and the riders
  // come by again as they finish.
  open_race(26);
  const auto& player = referee().racers.front();
  float furthest = 0;
  ASSERT_TRUE(run_until(
      [&] {
        // Keeps the greatest distance of the whole race, since a player pushed away and then back
        // would pass a check made only at the end.
        furthest = std::max(furthest, flat_distance(player.bike->position(), player.grid.position));
        return game::state().gameover;
      },
      150));
  EXPECT_LT(furthest, 1);
}

TEST_F(BikeRaceLevel, OnANarrowScreenTheEndDialogMovesAsideForTheBoardAndComesBackForTheNextRace) {
  open_race(26, "", {1024, 768});
  ASSERT_TRUE(run_until([] { return game::state().gameover; }, 150));
  run_seconds(content::race::RaceReferee::board_seconds + 0.5f);
  ASSERT_EQ(open_dialog(), "GameOverDialog");
  // Still used after Continue, so the dialog must be kept and not built anew.
  const Sprite& card = find("GameOverDialog")->child("Card").get<Sprite>();
  const Sprite& board = referee().board_panel->get<Sprite>();
  ASSERT_TRUE(board.object().active());
  EXPECT_FALSE(area_of(board).overlaps(area_of(card)));
  EXPECT_GE(board.object().scale().x, 0.65f) << "big enough to read";

  ASSERT_TRUE(continue_after_loss());
  run_seconds(0.5f);
  EXPECT_NEAR(card.object().local_position().x, 0, 1e-4f);
}

TEST_F(BikeRaceLevel, AMarshalPutsARiderWhoHasLeftTheCircuitBackOnIt) {
  open_race(25);
  // The last racer has no rider until the race begins, and the test wants the bike moved only once
  // it is under way.
  ASSERT_TRUE(run_until([] { return bool(referee().racers.back().rider); }, 10)) << "the race begins";
  run_seconds(1);
  Object& rider = *referee().racers.back().bike;
  rider.set_position(rider.position() + rider.right() * 40.f);
  // One full interval and a little more, so at least one of the marshal's checks falls within the
  // wait.
  run_seconds(content::race::RaceReferee::marshal_every + 0.2f);
  const auto& lane = referee().lane;
  // The rider may be put back anywhere along the lane, so the closest lane point is the one to
  // measure from.
  const auto nearest = *std::min_element(lane.begin(), lane.end(), [&](Vec3 a, Vec3 b) {
    return flat_distance(a, rider.position()) < flat_distance(b, rider.position());
  });
  EXPECT_LT(flat_distance(nearest, rider.position()), 6);
}

TEST_F(BikeRaceLevel, TheAutopilotRacesThroughTheCheckpointsOnThePadIntoTheFirstThreeUnderItsStoredName) {
  open_race(25, "Sam");
  ASSERT_TRUE(play_until([] { return game::state().gamewin; }, 150));
  const std::vector<std::string> names = board();
  const auto place = std::find(names.begin(), names.end(), "Sam");
  ASSERT_NE(place, names.end());
  // Index 0 is first place, so an index below podium is a place on it.
  EXPECT_LT(place - names.begin(), content::race::RaceReferee::podium);
  EXPECT_TRUE(find("PlayerRow")->active());
}

/// The real game, straight into the race scene as the mode screen's bike branch leads there.
TEST(BikeRaceScene, ReplayPlaysTheRaceAgainAndNextOffersTheWorldsForTheNextCircuit) {
  // Static, so that the campaigns outlive the session, which is given a pointer to the first.
  static const std::vector<content::Campaign> races = content::bike_races();
  Session session(1);
  Autopilot autopilot;
  const auto win = [&] {
    // The limit is in frames: 150 * 60 is 9000, or 150 seconds at 60 frames a second. Frames go on
    // after the race is decided, but the autopilot then leaves the pad alone.
    for (int frame = 0; frame < 150 * 60 && !is_level_won(); ++frame) {
      if (!is_decided()) autopilot.act(session.hands);
      session.run_frame();
    }
    return is_level_won();
  };
  const auto press = [&](std::string_view name) {
    for (int frame = 0; frame < 40; ++frame) {
      // Closes a tip card that may lie over the dialog. Holding on even frames only lets the
      // finger lift in between, so each try is a new press.
      if (const Control* card = showing_control("CloseAdvertBtn"); card && frame % 2 == 0) session.hands.hold(card);
      session.run_frame();
    }
    ASSERT_TRUE(showing_control(name)) << name;
    session.hands.hold(showing_control(name));
    session.run_frame();
    session.run_seconds(2);
  };
  session.open_level({&races.front(), 25});
  EXPECT_EQ(scenes().current_index(), game::bike_scene);
  ASSERT_TRUE(win());
  press("ReplayBtn");
  EXPECT_EQ(scenes().current_index(), game::bike_scene);
  EXPECT_EQ(game::state().i_CurrentLevel, 25);
  // The scene and level are the same as before Replay, so it is the cleared win that shows the
  // race has begun again.
  EXPECT_FALSE(game::state().gamewin);
  ASSERT_TRUE(win());
  press("NextBtn");
  EXPECT_EQ(scenes().current_index(), game::selection_scene);
  EXPECT_TRUE(find("EnvironmentPanel")) << "the worlds, one of which is the next circuit";
  EXPECT_FALSE(find("LevelHolder"));
}

/// Only on request, since it needs OpenGL ES: ODDJOBS_PICTURES=folder.
TEST_F(BikeRaceLevel, PicturesOfTheLightsTheRaceAndTheBoardAreSavedOnRequest) {
  const char* folder = std::getenv("ODDJOBS_PICTURES");
  if (!folder) GTEST_SKIP() << "ODDJOBS_PICTURES names no folder";
  for (const int level : {25, 26, 27}) {
    open_race(level, "Sam");
    Album album(folder, formatted("race_{}", level));
    run_seconds(1.5f);
    album.take("lights");
    (void)play_until([] { return false; }, 12);
    album.take("racing");
    // Either outcome will do, since the board is shown for both.
    ASSERT_TRUE(play_until([] { return game::state().gamewin || game::state().gameover; }, 150));
    run_seconds(1);
    album.take("board");
    album.save_contact_sheet();
  }
}

}  // namespace
}  // namespace playtest
