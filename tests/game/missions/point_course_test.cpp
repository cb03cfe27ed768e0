/*
 * Takes a cart through the points of its course and checks the two tables behind them. A point's
 * trigger puts the cart on its spot and holds it, dragging a handle moves the load into place, and
 * the end of that move frees the cart and opens the next stretch. The two components meet in
 * state(), where `pointstop` says that the cart is held, and in the control objects, which one
 * hides and the other shows again. The fixture therefore gives both of them the same objects.
 */
#include "game/missions/point_course.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/sprite.h"
#include "game/core/game_manager.h"
#include "game/missions/load_placement.h"
#include "game/scenery/pulsing_markers.h"
#include "support/engine_test.h"

namespace game {
namespace {

TEST(CourseTables, EachLevelHasASpotAndAPlacementForEachPointAndNoMore) {
  // The last point of levels 1 to 12, indexed by level - 1.
  const int last_points[] = {0, 1, 3, 5, 1, 2, 3, 4, 5, 6, 7, 9};
  int rows = 0;
  for (int level = 1; level <= 13; ++level) {
    for (int point = 0; point <= 10; ++point) {
      // Level 1 has one row that answers for any point. The test for level 12 comes before the
      // array is read, since level 13 would index past its end.
      const bool expected = level == 1 || (level <= 12 && point <= last_points[level - 1]);
      EXPECT_EQ(levelcompl::spot_for(level, point) != nullptr, expected) << level << " " << point;
      EXPECT_EQ(Drag2::row_for(level, point) != nullptr, expected) << level << " " << point;
      rows += level > 1 && expected;
    }
    // The last placement of a level keeps its point and opens the way to the till.
    if (level <= 12) {
      const Drag2::Row* last = Drag2::row_for(level, last_points[level - 1]);
      EXPECT_EQ(last->point_after, level == 1 ? Drag2::unchanged : last_points[level - 1]);
      EXPECT_EQ(last->stretch, Drag2::last_stretch);
    }
  }
  // Levels 2 to 12 give 2+4+6+2+3+4+5+6+7+8+10 = 57 rows. Level 1 is left out of the sum because
  // its single row was met at eleven points, and is added here as 1.
  EXPECT_EQ(rows + 1, 58);
}

class PointCourse : public EngineTest {
 protected:
  PointCourse() {
    state() = {};
    Object& market = spawn("Market");
    cart = &market.add_child("Cart");
    cart->add<BoxCollider>(Vec3{1});
    cart->add<Rigidbody>();
    course = &cart->add<levelcompl>();
    for (int slot = 0; slot < levelcompl::control_slots; ++slot) course->control.put(slot, spawn("Control"));
    course->control[levelcompl::end_object]->set_active(false);
    load = &market.add_child("Load", {-350, 2, -60});

    // Each slot gets a filler first; the slots shared with the course are then overwritten.
    for (int slot = 0; slot < Drag2::control_slots; ++slot) controls.put(slot, spawn("Control"));
    controls.put(Drag2::held_vehicle, *cart);
    // What the course's triggers hide, the placements bring back.
    for (int slot = 0; slot < 4; ++slot) controls.put(3 + slot, course->control[slot]);
    controls.put(0, course->control[4]);
    controls.put(2, course->control[5]);
    // The stretches start switched off, so that a test can see which one a placement opens.
    for (int slot = Drag2::last_stretch; slot < Drag2::control_slots; ++slot) controls[slot]->set_active(false);
    marker = spawn("Marker");
    marker->add<scale>().set_enabled(false);
    carried_on = spawn("Beyond");
    carried_on->set_active(false);
    run_frames(1);
  }

  Collider& trigger(const char* tag) {
    Object& trigger = spawn(tag);
    trigger.set_tag(tag);
    return add_trigger<BoxCollider>(trigger, Vec3{1});
  }
  // A placement takes its Drag2 off the handle when done, so a new handle is made for each drag.
  Drag2& handle() {
    Object& handle = spawn("Handle");
    handle.add<BoxCollider>(Vec3{1});
    handle.add<AudioSource>(std::make_shared<Sound>());
    Drag2& drag = handle.add<Drag2>();
    drag.card = *load;
    drag.honey = marker;
    drag.controls = controls;
    drag.obj.put(0, carried_on);
    return drag;
  }

  Object* cart = nullptr;
  Object* load = nullptr;
  levelcompl* course = nullptr;
  Slots controls;
  ObjectRef marker, carried_on;
};

TEST_F(PointCourse, APointHoldsTheCartOnItsSpotUntilTheLoadIsDownAndThenMovesOn) {
  struct Case {
    int level, point;
    Vec3 load_at;  ///< Where the load ends, of its start at (-350, 2, -60).
    // The record is not reset between cases, so `arrowcount` is an absolute value: the first two
    // cases both expect 1. `next_point` equals `point` where the level's last placement keeps it,
    // as at level 7 with 3.
    int arrowcount, next_point, stretch;
  };
  const Case cases[] = {
      {1, 4, {-345.65f, 0.55f, -60}, 1, 4, 9},  // Level 1 has one point, whatever `point` says.
      {2, 0, {-350, 0.67f, -64}, 1, 1, 10},    {4, 2, {-345.65f, 0.55f, -60}, 3, 3, 11},
      {7, 3, {-343.675f, 0.7f, -60}, 6, 3, 9}, {11, 4, {-350, 0.675f, -49.67f}, 7, 5, 13},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.level);
    state().i_CurrentLevel = each.level;
    state().point = each.point;
    // The expected end positions hold for a load that sets out from this place, so it is put back
    // for each case.
    load->set_local_position({-350, 2, -60});
    Collider& point = trigger("Point");
    course->on_trigger_enter(point);
    const levelcompl::Spot& spot = *levelcompl::spot_for(each.level, each.point);
    EXPECT_TRUE(is_near(cart->local_position(), {spot.x, levelcompl::spot_height, spot.z}));
    // Wrapping makes angles a full turn apart, such as 270 and -90, compare as equal.
    EXPECT_NEAR(wrap_degrees(cart->local_euler().y - spot.yaw), 0, 1e-3f);
    EXPECT_TRUE(state().pointstop && cart->get<Rigidbody>().is_kinematic() && !point.object().active_self());
    EXPECT_TRUE(course->control[0]->collapsed() && !course->control[4]->active_self());
    EXPECT_TRUE(state().course_resumes);

    Drag2& drag = handle();
    // Taken now because `drag` is gone once the move ends, while the handle object stays.
    Object& handle_object = drag.object();
    // One drag event is enough: the collider goes off at once and the load then moves by itself,
    // arriving within 2.2 s.
    drag.on_pointer_drag({0, 0});
    EXPECT_FALSE(handle_object.get<BoxCollider>().enabled());
    run_seconds(2.2f);
    EXPECT_TRUE(is_near(load->local_position(), each.load_at));
    EXPECT_FALSE(state().pointstop || cart->get<Rigidbody>().is_kinematic());
    EXPECT_FALSE(course->control[0]->collapsed() || !course->control[4]->active_self() || controls[1]->active_self());
    EXPECT_EQ(state().arrowcount, each.arrowcount);
    EXPECT_EQ(state().point, each.next_point);
    EXPECT_TRUE(controls[each.stretch]->active_self());
    EXPECT_EQ(marker->get<scale>().enabled(), each.level == 4);
    marker->get<scale>().set_enabled(false);
    EXPECT_EQ(handle_object.try_get<Drag2>(), nullptr) << "a handle serves one placement";
    // Levels 1 and 7 both open stretch 9; left on, it would let the later case pass without
    // opening anything.
    controls[each.stretch]->set_active(false);
  }
}

TEST_F(PointCourse, TheCarriedLoadOfTheLastLevelGoesUpAlongAndDownInThreeMoves) {
  state().i_CurrentLevel = Drag2::carried_level;
  state().point = Drag2::carried_point;
  // Set by hand in place of a point's trigger, since a handle does nothing while the cart is not
  // held.
  state().pointstop = true;
  load->set_local_position({-347, 0.67f, -70});
  Drag2& drag = handle();
  drag.on_pointer_drag({0, 0});
  run_seconds(1.05f);  // Each move takes a second; a frame is 1/30 s of the next.
  // Up from 0.67 to 1.196, then along from z -70 to -77, then down to 0.67 again. The cart stays
  // held until the third move ends.
  EXPECT_TRUE(is_near(load->local_position(), {-347, 1.196f, -70}, 0.2f));
  run_seconds(1);
  EXPECT_TRUE(is_near(load->local_position(), {-347, 1.196f, -77}, 0.2f));
  EXPECT_TRUE(state().pointstop);
  run_seconds(1.1f);
  EXPECT_TRUE(is_near(load->local_position(), {-347, 0.67f, -77}));
  EXPECT_FALSE(state().pointstop);
  EXPECT_EQ(state().point, 7);
  EXPECT_TRUE(carried_on->active_self() && controls[14]->active_self());
}

TEST_F(PointCourse, AHandleWaitsForTheCartToBeHeldAndTheTillStopsTheClock) {
  state().i_CurrentLevel = 3;
  Drag2& drag = handle();
  // The constructor's fresh record has no cart held, so this drag must leave both the load and the
  // handle's collider as they were.
  drag.on_pointer_drag({0, 0});
  run_seconds(2.2f);
  EXPECT_TRUE(drag.object().get<BoxCollider>().enabled());
  EXPECT_TRUE(is_near(load->local_position(), {-350, 2, -60}));

  for (const char* clock : {"TimerBg", "TimerText"}) spawn(clock).add<Sprite>(Vec2{1}, Look{});
  state().b_IsTimeEnable = true;
  // The till is told from a point by its tag; it holds the cart too, and also shows the end object
  // and stops the clock.
  course->on_trigger_enter(trigger("endingpoint"));
  EXPECT_TRUE(state().pointstop && course->control[levelcompl::end_object]->active_self());
  EXPECT_FALSE(state().b_IsTimeEnable || find("TimerText")->get<Sprite>().enabled());
  course->on_trigger_enter(trigger("Drop"));  // Another tag changes nothing.
}

}  // namespace
}  // namespace game
