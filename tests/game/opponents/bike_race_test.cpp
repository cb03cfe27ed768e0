/*
 * Drives two kinds of computer rider, a finish line and a ranking board through short runs of
 * frames, then reads back steering, throttle, heading, positions and shown text. The rider tests
 * lay waypoints first and then add riders, whose kinematic bodies are not pushed about by physics.
 * A rider's index names the waypoint it is heading for, so the heading it lines up with is that of
 * the waypoint before. Finish line crossings are made by calling the trigger handler directly, and
 * the board is fed through a name list that outlives a single test.
 */
#include "game/opponents/bike_race.h"

#include "controllers/bike/bike.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/preferences.h"
#include "engine/ui/text_mesh.h"
#include "support/engine_test.h"

namespace game {
namespace {

using controllers::Bike;

/// Waypoints with the given headings along a line to the north, 50 m apart, and riders that stand still where they
/// are put.
class RaceRiders : public EngineTest {
 protected:
  // The k-th point, counted from 0, lies at z = 50k. A heading above 0 is tagged as a right turn
  // and anything else as a left, so headings {0, 0} give two left turns. The equal recovery bounds
  // leave no spread in that time.
  void lay_waypoints(std::initializer_list<float> headings, float reach = 6) {
    auto& set = spawn("Waypoints").add<AIpts>();
    set.distanceFindFromPoint = reach;
    set.time_to_recover_MIN = set.time_to_recover_MAX = 10;
    float z = 0;
    for (const float heading : headings) {
      Object& point = spawn("Waypoint", {0, 0, z}, {0, heading, 0});
      point.set_tag(heading > 0 ? "turn_right" : "turn_left");
      set.AI_points_give.push_back(point);
      z += 50;
    }
    run_frames(1);
  }
  // The index is set before the frame runs, so whatever that frame does already sees the given
  // waypoint and not the component's default. Each call advances the whole scene by one frame,
  // riders added earlier included, which matters to tests that count frames.
  template <class Rider>
  Rider& add_rider(Vec3 position, float heading, int index = 0) {
    Object& bike = spawn("Rider", position, {0, heading, 0});
    bike.add<Rigidbody>().set_kinematic(true);
    bike.add<BoxCollider>(Vec3{0.5f, 0.7f, 1.8f});
    bike.add<Bike>();
    Rider& rider = bike.add<Rider>();
    rider.index = index;
    run_frames(1);
    return rider;
  }
  static float heading_of_rider(const RaceRider& rider) { return rider.object().heading(); }
  static Bike& bike(const RaceRider& rider) { return rider.object().get<Bike>(); }
};

TEST_F(RaceRiders, TheSecondKindTurnsThroughTheSmallerArcAndTheLastWaypointComesBeforeTheFirst) {
  // Heading 350 at a waypoint whose heading onwards is 10: twenty degrees to the right, not 340 to the left.
  lay_waypoints({10, 90, 200});
  // One metre past waypoint 0, within the reach of 6, so the rider takes that waypoint and moves
  // on to index 1. The plain difference 10 - 350 is -340; adding a full circle gives 20, hence
  // steering of +1.
  auto& across_north = add_rider<bikeAIv2>({0, 0, 1}, 350);
  // At the last waypoint, the way onwards is the last one's, though the index has gone round to 0.
  auto& round_the_end = add_rider<bikeAIv2>({0, 0, 101}, 150, 2);
  run_frames(5);
  EXPECT_EQ(across_north.index, 1);
  EXPECT_FLOAT_EQ(bike(across_north).steering, 1);
  EXPECT_FLOAT_EQ(bike(across_north).throttle, RaceRider::turning_throttle);
  EXPECT_EQ(round_the_end.index, 0);
  EXPECT_FLOAT_EQ(bike(round_the_end).steering, 1) << "200 lies 50 degrees to the right of 150";
}

TEST_F(RaceRiders, BothKindsLineUpAcrossNorthAndStraightenOut) {
  // Both riders have index 1, so they line up with waypoint 0's heading of 0.2. The first starts
  // 0.4 degrees short of it and the second 3.2 degrees, both on the other side of north. At z =
  // -60 they are well outside the reach of any waypoint, so no new turn begins.
  lay_waypoints({0.2f, 90});
  auto& first = add_rider<bikeAI1>({0, 0, -60}, 359.8f, 1);
  auto& second = add_rider<bikeAIv2>({5, 0, -60}, 357, 1);
  for (RaceRider* rider : {static_cast<RaceRider*>(&first), static_cast<RaceRider*>(&second)}) {
    // The flag and the steering together put a rider in the middle of a turn without having to
    // ride one.
    rider->check_direction = true;
    bike(*rider).steering = 1;
  }
  run_frames(5);
  for (const RaceRider* rider : {static_cast<RaceRider*>(&first), static_cast<RaceRider*>(&second)}) {
    EXPECT_FLOAT_EQ(bike(*rider).steering, 0);
    EXPECT_NEAR(heading_of_rider(*rider), 0.2f, 0.01f);
    EXPECT_FLOAT_EQ(bike(*rider).throttle, RaceRider::lined_up_throttle);
  }
  EXPECT_FALSE(first.check_direction);
  EXPECT_TRUE(second.check_direction) << "until the end of its straightening";
  // The second kind keeps its flag while it straightens, so the flag is read again after that
  // time. The throttle is by then held to a range and not to one value.
  run_seconds(0.9f);
  EXPECT_FALSE(second.check_direction);
  for (const RaceRider* rider : {static_cast<RaceRider*>(&first), static_cast<RaceRider*>(&second)}) {
    EXPECT_GE(bike(*rider).throttle, RaceRider::least_throttle);
    EXPECT_LE(bike(*rider).throttle, RaceRider::most_throttle);
  }
}

TEST_F(RaceRiders, ATurnThatCarriesTheHeadingPastTheWaypointsBetweenTwoTestsLinesUp) {
  // Traced against 0.2: 358 to 1.2 goes from 2.2 short to 1 past, so it lines up, while 357 to 359
  // is still 1.2 short. From 181 to 179 the signed difference also changes sign, but by jumping
  // from about -179 to +179 on the far side, so a bare sign check would be fooled. For the second
  // kind, 350 to 8 crosses and 340 to 352 stops 8.2 short.
  struct Case {
    bool first_kind;
    float before, after;  ///< Headings at two tests in a row; the waypoint's is 0.2.
    bool lines_up;
  };
  // At speed a turn sweeps more than the window between two tests: past the heading is lined up, short of it or
  // across the far side of the circle is not.
  for (const Case& each : {Case{true, 358, 1.2f, true}, Case{true, 357, 359, false}, Case{true, 181, 179, false},
                           Case{false, 350, 8, true}, Case{false, 340, 352, false}}) {
    SCOPED_TRACE(testing::Message() << (each.first_kind ? "first" : "second") << " kind, " << each.before << " to "
                                    << each.after);
    lay_waypoints({0.2f, 90});
    RaceRider& rider = each.first_kind ? static_cast<RaceRider&>(add_rider<bikeAI1>({0, 0, -60}, each.before, 1))
                                       : add_rider<bikeAIv2>({0, 0, -60}, each.before, 1);
    rider.check_direction = true;
    bike(rider).steering = 1;
    // This lets a test happen at the old heading, which gives the next one something to compare
    // with. The assertion after it matters: a rider already lined up here would make the final
    // check prove nothing.
    run_frames(bikeAIv2::test_frames);
    ASSERT_FLOAT_EQ(bike(rider).steering, 1) << "not yet";
    // The heading jumps in one step, as a fast turn would between two tests, without passing
    // through the window around 0.2 on any frame.
    rider.object().set_rotation(from_euler({0, each.after, 0}));
    run_frames(bikeAIv2::test_frames);
    EXPECT_EQ(bike(rider).steering == 0, each.lines_up);
    if (each.lines_up) {
      EXPECT_NEAR(heading_of_rider(rider), 0.2f, 0.01f);
    }
  }
}

TEST_F(RaceRiders, AStuckRiderTurnsAsideAndTheFirstKindThenReaims) {
  lay_waypoints({0, 0});
  auto& first = add_rider<bikeAI1>({0, 0, -100}, 0);
  auto& second = add_rider<bikeAIv2>({0, 0, -100}, 0);
  // The first test finds each where it began, ten metres short of its start mark, so moving.
  run_frames(bikeAI1::stuck_test_frames * 2 - 1);
  // Adding the riders has already run two frames for the first and one for the second, which is
  // why the run above is one short of two full intervals.
  EXPECT_NEAR(heading_of_rider(first), 80, 0.5f);
  // Two quarter turns to the left take the heading from 0 to 270 and then to 180.
  EXPECT_NEAR(heading_of_rider(second), 180, 0.5f) << "a quarter to the left at its tests of 200 and 300 frames";
  run_frames(bikeAI1::stuck_test_frames);
  // The waypoint is 100 m ahead and the aim may be up to 7 * 1.5 = 10.5 m to the side, so the
  // tolerance is atan(0.105), about 6 degrees. The factor 57.3 turns radians into degrees, and
  // turn_between keeps a heading such as 355 from counting as 355 degrees off.
  EXPECT_NEAR(turn_between(heading_of_rider(first), 0), 0, std::atan(7.f * 1.5f / 100) * 57.3f)
      << "facing the waypoint, give or take the offset";
  EXPECT_EQ(first.flag_vold, 2);

  bike(first).throttle = 0;
  // The exact heading depends on the aiming offset, so the later check compares with this reading
  // and not with 0.
  const float facing = heading_of_rider(first);
  run_frames(bikeAI1::stuck_test_frames);
  EXPECT_EQ(first.flag_vold, 2) << "a rider without throttle is left alone";
  EXPECT_NEAR(turn_between(heading_of_rider(first), facing), 0, 0.01f);
}

TEST_F(RaceRiders, TheFinishLineCountsRidersAndShowsThePlayersEffectOnce) {
  Object& effect = spawn("FXinish");
  auto& veil = effect.add_child("Veil").add<MeshRenderer>(std::make_shared<Mesh>());
  veil.set_enabled(false);
  spawn("finish0", {0, 0, 5});
  spawn("finish2", {3, 0, 9});
  auto& line = spawn("Line").add<collider_to_create_finish_line>();
  // Each crossing uses a fresh object and calls the handler itself, so no physics contact is
  // needed and the tag alone tells the crossings apart.
  const auto crosses = [&](const char* tag) {
    Object& bike = spawn("Bike");
    bike.set_tag(tag);
    line.on_trigger_enter(bike.add<BoxCollider>(Vec3{1}));
  };
  crosses("collider_bike");
  EXPECT_TRUE(is_near(effect.position(), {0, 0, 5})) << "no stored place reads 0";
  preferences().set_int(collider_to_create_finish_line::place_key, 2);
  crosses("collider_bike");
  EXPECT_EQ(line.rank, 2);
  EXPECT_FALSE(line.once);
  EXPECT_TRUE(is_near(effect.position(), {3, 0, 9}));

  crosses("myCar");
  EXPECT_TRUE(veil.enabled());
  // Hidden again by hand, so that a second showing would be noticed.
  veil.set_enabled(false);
  crosses("myCar");
  EXPECT_FALSE(veil.enabled()) << "the second crossing changes nothing";
  EXPECT_EQ(line.rank, 2);
}

TEST_F(RaceRiders, TheBoardNumbersEveryPlaceAndShowsTheNamesGiven) {
  // The names are static and outlive the test, so they are cleared here and again at the end to
  // keep them from leaking into another test.
  Ranking_list::NAMES_() = {};
  Object& panel = spawn("Board");
  for (int k = 1; k <= Ranking_list::places; ++k) {
    // The "?" is a marker: a text the board fails to write would still show it and fail the
    // comparison.
    panel.add_child("rank" + std::to_string(k)).add<TextMesh>("?", TextStyle{});
    panel.add_child("name" + std::to_string(k)).add<TextMesh>("?", TextStyle{});
  }
  const auto text = [&](const std::string& name) { return panel.child(name).get<TextMesh>().text; };
  auto& board = panel.add<BOARD>();
  run_frames(1);
  for (const char* rank : {"rank1", "rank8"}) EXPECT_EQ(text(rank), std::string(rank).substr(4) + ".");
  EXPECT_EQ(text("name1"), "");

  Ranking_list::NAMES_()[0] = "Rosa";
  Ranking_list::NAMES_()[1] = "";
  board.SetData();
  EXPECT_EQ(text("rank1"), "1.");
  EXPECT_EQ(text("name1"), "Rosa");
  EXPECT_EQ(text("rank2"), "") << "an empty name is no place";
  EXPECT_EQ(text("name2"), "");
  Ranking_list::NAMES_() = {};
}

}  // namespace
}  // namespace game
