/*
 * Builds short trial levels in the Town, some from campaign plans and some by hand, and plays them
 * to check the cart hitch, the fruit load, the gate, the deliveries and the truck mission. Each
 * build function is handed to TrialRun::open, which sets up the shared game state before the level
 * is built. The cart levels are then driven through play_until, while the delivery and truck
 * levels move the vehicle straight onto each stop. Progress is read from the game state and from
 * objects found by name, so the names given while building must match those the tests look up.
 */
#include "content/campaigns/fruit/fruit_run.h"

#include <gtest/gtest.h>

#include "content/art/palette.h"
#include "content/campaigns/campaigns.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "content/screens/advert_screens.h"
#include "content/screens/front_end.h"
#include "content/worlds/town/town_plan.h"
#include "controllers/camera/follow_camera.h"
#include "engine/audio/audio_source.h"
#include "engine/base/headless_host.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/clock.h"
#include "game/core/game_controller.h"
#include "game/missions/deliveries.h"
#include "game/missions/hitch_win.h"
#include "game/missions/truck_stops.h"
#include "game/vehicles/gates.h"
#include "playtest/album.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/session.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

using content::FruitStopPlan;
using content::Stage;
using content::farm_carts::Container;
using content::farm_carts::Fruit;
using game::state;
namespace palette = content::palette;

// The hand-built bays below use the same offset of 3.2, so stops keep one distance from the line
// of the road.
constexpr content::Place on_road(std::string_view name, Vec2 point, float heading) {
  return content::beside(name, point, heading, 3.2f);
}
const content::Place orchard_lane = on_road("Orchard Lane", {30, 0}, content::east);
const content::Place apple_farm = on_road("Apple Farm", {40, 0}, content::east);
const content::Place fruit_market = on_road("Fruit Market", {100, 50}, content::north);

/// Levels that a campaign could be written of, played on the Town by touch, as the game is.
class TrialRun : public LevelTrialTest {
 protected:
  // The state is cleared first, so nothing is carried over when one test opens several levels.
  // Mode, place and level are set before the base class builds the level.
  void open(int level, Build build) {
    state() = {};
    state().mode = content::rickshaw_mode;
    state().environment = content::town_environment;
    state().i_CurrentLevel = level;
    LevelTrialTest::open(std::move(build), content::town_environment, screen);
  }

  // The heading is given in world terms but the rotation is set relative to the parent, so the
  // parent's heading is taken off: a wanted 90 under a parent at 90 becomes a local 0. The
  // position is set in world terms, which matters for the truck under its anchor.
  static void put_at(Object& vehicle, const content::Pose& pose) {
    vehicle.set_position(pose.position);
    vehicle.set_local_euler({0, pose.heading - vehicle.parent()->heading(), 0});
  }

  // Read at each open(), so a test that wants another shape must set it beforehand.
  Screen screen;
};

// The level number here is the one the tests pass to open(), and likewise in build_fruit_run.
void build_hitch(Stage& stage) {
  build(stage, content::CartHitch{.level = 1,
                                  .title = "Hitch Up",
                                  .text = "Steer Quad Bike to Fruit Farm & Connect it to Small Cart.",
                                  .start = content::town::library,
                                  .cart = orchard_lane});
}

// The gate at x = 70 lies between the farm at 40 and the market at 100, so the loaded cart meets
// it on the way. What is loaded equals what is unloaded, three oranges, so the cart must end
// empty.
void build_fruit_run(Stage& stage) {
  build(stage, content::FruitRun{.level = 5,
                                 .title = "Market Run",
                                 .text = "Drive and Deliver Fruits To City Fruit Market & Super Market.",
                                 .start = content::town::library,
                                 .stops = {{apple_farm, FruitStopPlan::load, Fruit::oranges, 3, Container::bucket},
                                           {fruit_market, FruitStopPlan::unload, Fruit::oranges, 3, Container::bucket}},
                                 .gates = {{{70, 0, -2.5f}, content::east}},
                                 .solid_gates = false});
}

TEST_F(TrialRun, TheQuadBikeHitchesTheCartWhenThePlayerPressesHitch) {
  open(1, build_hitch);
  // Held from before the press, because afterwards the name leads to another cart, the one with
  // the joint, while this one is switched off.
  const ObjectRef standing = find("FruitCart");
  const Rigidbody& bike = find("QuadBike")->get<Rigidbody>();
  // The bike is held only for a moment and is free again when the button shows, so the flag
  // gathers the state over the whole drive.
  bool stood = false;
  ASSERT_TRUE(play_until([&] {
    stood |= bike.is_kinematic();
    return showing_control("HitchBtn") != nullptr;
  }));
  EXPECT_TRUE(stood) << "at the cart the bike stands a moment";
  EXPECT_FALSE(bike.is_kinematic()) << "before the hitch button comes up";
  const auto cameras = controllers::FollowCamera::all();
  // Looks for the live camera afresh at each call, since its distance is compared before and after
  // the hitching. One camera of the list must be live, as the result is dereferenced.
  const auto showing = [&] {
    return *std::find_if(cameras.begin(), cameras.end(), [](auto* camera) { return camera->is_live(); });
  };
  EXPECT_EQ(showing()->distance, 10) << "the view draws back over the cart";
  EXPECT_FALSE(state().gamewin) << "not before the press";
  // The button was only showing so far. Playing on presses it, and the win has to follow within
  // the short limit.
  ASSERT_TRUE(play_until([] { return state().gamewin; }, 3));
  run_frame();
  EXPECT_EQ(showing()->distance, game::controloff::camera_distance) << "and closes in on the rig";
  EXPECT_FALSE(state().b_IsTimeEnable);
  EXPECT_FALSE(standing->active());
  const BallJoint& hitch = find("FruitCart")->get<BallJoint>();
  EXPECT_TRUE(hitch.is_holding());
  // Both anchors are turned into world points, one through the cart and one through the body it is
  // joined to. A sound hitch keeps them within 5 cm of each other.
  EXPECT_LT(glm::distance(hitch.object().to_world(hitch.anchor), hitch.connected->to_world(hitch.connected_anchor)),
            0.05f);
  EXPECT_TRUE(run_until(is_level_won, 5));
}

TEST_F(TrialRun, TheCartIsLoadedAtOneStopUnloadedAtTheNextAndTheGateOpensAndShutsOnTheWay) {
  open(5, build_fruit_run);
  const content::CartLoad& load = find("FruitCart")->get<content::CartLoad>();
  Object& gate = *find("Gate");
  // Taken before the drive as the reference for both checks: how far the gate slid towards lower
  // x, and whether it came back.
  const float shut = gate.local_position().x;
  float widest = 0;
  int most_aboard = 0;
  // The largest values are gathered on the way, since at the end the gate is shut and the cart
  // empty, just as at the start. The win can come while fruit is still aboard, so the cart must be
  // empty too before play stops.
  ASSERT_TRUE(play_until([&] {
    widest = std::max(widest, shut - gate.local_position().x);
    most_aboard = std::max(most_aboard, load.aboard());
    return state().gamewin && load.is_empty();
  }));
  EXPECT_TRUE(run_until(is_level_won, 8));
  EXPECT_EQ(most_aboard, 3);
  EXPECT_EQ(load.aboard(), 0);
  // The gate must have opened by its full travel, not just far enough for the cart.
  EXPECT_NEAR(widest, game::GateOpen::gate_shut_x - game::GateOpen::gate_open_x, 0.01f);
  EXPECT_NEAR(gate.local_position().x, shut, 0.01f) << "shut behind";
  EXPECT_EQ(state().arrowcount, 1);
}

/// Two deliveries of level 9 by a van, with a zone round the last drop point that keeps the handler running.
void build_deliveries(Stage& stage) {
  Object& van = stage.add_vehicle(stage.level, {.kind = content::VehicleKind::van}, content::town::library);
  Stage::add_follow_camera(stage.vehicle_views, van, content::driving_depth);
  auto& items = van.add<game::pickitem>();
  // With 24 slots in each list, the highest index filled below, 23, still fits.
  for (Slots* slots : {&items.obj, &items.obj1, &items.stops, &items.activ}) *slots = content::spare_slots(24);
  items.controls = content::spare_slots(game::pickitem::control_slots);
  // The name is what the test finds the point by, while the tag tells a collecting point from a
  // drop point.
  const auto add_point = [&](const char* name, const char* tag, Vec2 at, bool active) -> Object& {
    Object& point = content::add_bay(stage.level, content::beside(name, at, content::east, 3.2f), Vec3{2, 2, 4.7f}, tag,
                                     {0, palette::blue, name});
    point.set_name(name);
    point.set_active(active);
    return point;
  };
  // Each load has its drop point three indexes higher: 19 goes with 22, and 20 with 23. The drop
  // points start inactive, and along the road loads and drops alternate at x = -20, 10, 40 and 70.
  items.obj.put(19, add_point("S1", "Collect", {-20, 0}, true));
  items.stops.put(22, add_point("Sd1", "Drop", {10, 0}, false));
  items.obj.put(20, add_point("S2", "Collect", {40, 0}, true));
  items.stops.put(23, add_point("Sd2", "Drop", {70, 0}, false));
  Object& zone = stage.level.add_child("Yard", {70, 0, 3.2f});
  add_trigger<BoxCollider>(zone, Vec3{12, 4, 20});
  content::add_opening(stage, "Deliveries", "Two loads.");
}

TEST_F(TrialRun, ReachingTheDeliveryCountWinsAndPaysItsBonusOnce) {
  open(9, build_deliveries);
  Object& van = *find("Van");
  run_seconds(1);
  state().b_IsTimeEnable = false;  // The clock stands still, so the bonus alone moves it.
  const float before = state().timer;
  // The order is part of the test: each load is collected before its own drop point is visited.
  // The trace names the point at which a check failed.
  for (const char* point : {"S1", "Sd1", "S2", "Sd2"}) {
    SCOPED_TRACE(point);
    put_at(van, {find(point)->position(), content::east});
    run_seconds(1);
    EXPECT_FALSE(find(point)) << "it is used up";
  }
  // In the yard round the last drop point the handler runs at every step.
  run_seconds(3);
  EXPECT_TRUE(state().gamewin);
  EXPECT_EQ(van.get<game::pickitem>().i, 2);
  // Three more seconds in the yard would add many bonuses if each step paid one, so an exact match
  // proves a single payment.
  EXPECT_FLOAT_EQ(state().timer, before + game::pickitem::bonus_seconds);
  EXPECT_TRUE(run_until(is_level_won, 5));
}

/// Level 6 of the truck mission: a stop, a cut-scene, and the last stop. The truck hangs below an anchor, since the
/// cut-scene puts it back at a fixed height.
void build_truck_run(Stage& stage) {
  // The mission's truck goes by the name of the Town's land train, which the train's road loop looks for; the
  // mission itself is played in the Farm.
  find("Street props")->set_active(false);
  constexpr float fixed_height = -4.24f;
  // The anchor's height of 4.24 and the truck's local height of -4.24 cancel out, so the truck
  // starts at road level. The start pose is a copy, which leaves the shared library place
  // unchanged.
  Object& anchor = stage.level.add_child("TruckAnchor", {0, -fixed_height, 0});
  content::Pose start = content::town::library;
  start.position.y += fixed_height;
  Object& truck = stage.add_vehicle(anchor, {.kind = content::VehicleKind::pickup}, start);
  truck.set_name("Model_Truck");
  Stage::add_follow_camera(stage.vehicle_views, truck, content::driving_depth);
  auto& run = truck.add<game::GameWin>();
  run.fadeImg = stage.hud.fade;
  // This level has no real objects for these lists or for the single references below, so spare
  // ones fill them.
  for (Slots* slots : {&run.controls, &run.stops, &run.anima, &run.chart, &run.camers}) {
    *slots = content::spare_slots(30);
  }
  for (ObjectRef* object : {&run.map, &run.man, &run.carcamer, &run.liftcontrol}) *object = content::spare();
  // The source has no clip, so the mission gets a timer object with an audio source that has
  // nothing to play.
  Object& ticking = stage.level.add_child("Ticking");
  ticking.add<AudioSource>(nullptr);
  run.timer = ticking;
  // Both stops are active from the start and share one tag, so only the name tells them apart. The
  // test visits the one at x = 10 first and then the one at 60.
  for (const auto& [name, x] : {std::pair{"6complete", 10.f}, std::pair{"61complete", 60.f}}) {
    Object& stop = content::add_bay(stage.level, content::beside(name, {x, 0}, content::east, 3.2f), Vec3{2, 2, 5},
                                    "MissionCollider", {0, palette::blue, name});
    stop.set_name(name);
    stop.set_active(true);
  }
  content::add_opening(stage, "Truck Run", "Two stops.");
}

TEST_F(TrialRun, TheTruckMissionGoesFromStopToStopThroughItsCutScene) {
  open(6, build_truck_run);
  Object& truck = *find("Model_Truck");
  game::GameWin& run = truck.get<game::GameWin>();
  run_seconds(1);
  // With the clock stopped, the timer moves only by what the stops pay, so exact sums can be
  // checked.
  state().b_IsTimeEnable = false;
  const float before = state().timer;

  put_at(truck, {find("6complete")->position(), content::east});
  run_seconds(1);
  // The truck is held at the first stop until the cut-scene has run its course.
  EXPECT_TRUE(truck.get<Rigidbody>().is_kinematic());
  EXPECT_FLOAT_EQ(state().timer, before + 3);
  EXPECT_EQ(state().count, 1);

  run.animation();  // As the scene's cut-scene does.
  // Long enough for the cut-scene to end, which raises the count from 1 to 2 and lets the truck
  // go.
  run_seconds(4.5f);
  EXPECT_EQ(state().count, 2);
  EXPECT_FALSE(truck.get<Rigidbody>().is_kinematic());
  EXPECT_NEAR(truck.position().y, 0, 0.3f) << "the anchor lifts the fixed height to the road";

  put_at(truck, {find("61complete")->position(), content::east});
  run_seconds(1);
  EXPECT_TRUE(state().gamewin);
  // The total since the start: 3 from the first stop and 5 from this one.
  EXPECT_FLOAT_EQ(state().timer, before + 8);
  EXPECT_TRUE(run_until(is_level_won, 5));
}

/// Only on request, since it needs OpenGL ES: ODDJOBS_PICTURES=folder.
TEST_F(TrialRun, PicturesOfTheCartAreSavedOnRequest) {
  // Without the variable the test counts as skipped, not as failed.
  const char* folder = std::getenv("ODDJOBS_PICTURES");
  if (!folder) GTEST_SKIP() << "ODDJOBS_PICTURES names no folder";
  // Wide, nearly square and very wide shapes, to show the layout at both extremes.
  for (const Screen shape : {Screen{1280, 720}, Screen{1024, 768}, Screen{1680, 720}}) {
    screen = shape;
    {
      open(1, build_hitch);
      // The inner block ends this album before the next level opens, and the size in its name
      // keeps the shapes apart.
      Album album(folder, formatted("cart_hitch_{}x{}", shape.width, shape.height));
      ASSERT_TRUE(play_until([] { return showing_control("HitchBtn") != nullptr; }));
      run_seconds(0.5f);
      album.take("at_the_cart");
      ASSERT_TRUE(play_until([] { return state().gamewin; }, 3));
      run_seconds(0.2f);
      album.take("hitched");
      album.save_contact_sheet();
    }
    open(5, build_fruit_run);
    Album album(folder, formatted("fruit_run_{}x{}", shape.width, shape.height));
    const content::CartLoad& load = find("FruitCart")->get<content::CartLoad>();
    // Two of three oranges aboard is the middle of loading.
    ASSERT_TRUE(play_until([&] { return load.aboard() == 2; }));
    album.take("loading");
    ASSERT_TRUE(play_until([&] { return glm::distance(load.object().position(), find("Gateway")->position()) < 9; }));
    album.take("through_the_gate");
    // The win is already set while the last orange is still aboard, so this catches the unloading
    // under way.
    ASSERT_TRUE(play_until([&] { return state().gamewin && load.aboard() == 1; }));
    album.take("unloading");
    album.save_contact_sheet();
  }
}

}  // namespace
}  // namespace playtest
