/*
 * Tests how missions react to movement: a boat coming near its destination, and a passer going
 * through rings whose count moves the guide arrows. Results are read from the shared state(),
 * which is reset first, and from the objects that are frozen, hidden or turned. An arrival leads
 * on to a timed fade, so the boat test puts the objects of the game screen in place before it runs
 * a frame. The ring test moves the passer and runs frames, so that real trigger contacts do the
 * counting.
 */
#include "game/missions/boat_arrival.h"

#include "controllers/minimap/minimap.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "game/core/game_manager.h"
#include "game/missions/rings.h"
#include "game/scenery/guide_arrows.h"
#include "game/vehicles/ship_controls.h"
#include "support/engine_test.h"

namespace game {
namespace {

using BoatArrival = EngineTest;

TEST_F(BoatArrival, TheBoatArrivesWithinTheDistanceOfItsLevelOnlyAndOnce) {
  struct Case {
    int level;
    float distance;
    bool arrives;
  };
  // The limits are 30 m for level 1, 45 for 6 and 55 for 9, the limit itself included; levels 3
  // and 2 do not arrive even at 1 and 0 m.
  const Case cases[] = {{1, 30, true}, {1, 30.5f, false}, {6, 45, true}, {6, 46, false},
                        {9, 55, true}, {9, 56, false},    {3, 1, false}, {2, 0, false}};
  for (const Case& trip : cases) {
    state() = {};
    state().i_CurrentLevel = trip.level;
    state().timer = 100;
    Object& boat = spawn("Boat", {trip.distance, 0, 0});
    // Without gravity the boat stays where it was spawned, so zDist can equal the trip's distance.
    boat.add<Rigidbody>().use_gravity = false;
    boat.add<BoxCollider>(Vec3{1});
    Object& destination = spawn("Destination");
    auto& arrival = destination.add<echeckingdistanc>();
    arrival.player = boat;
    arrival.ship = {spawn("Ship")};
    arrival.ship[0]->add<Rigidbody>().use_gravity = false;
    arrival.fadeImg = spawn("Fade");
    arrival.fadeImg->add<Image>(Vec2{1}, Look{});
    // The phases on "GamePlay" hide the boat's controls.
    Object& gameplay = spawn("GamePlay");
    auto& phases = gameplay.add<controlshide>();
    phases.controls = Slots(4, spawn("Controls"));
    phases.ship = boat;
    for (ObjectRef* slot : {&phases.shipbtn, &phases.topobtn, &phases.cam2, &phases.map, &phases.playerbar})
      *slot = spawn("Part");
    phases.arr = {spawn("Arrow")};
    phases.arr[0]->add<controllers::MapIcon>(U'x', Color{}, 1).set_enabled(false);
    for (const char* name : {"PauseBtn", "TimerText", "TimerBg"}) spawn(name).add<Sprite>(Vec2{1}, Look{});
    find("PauseBtn")->add<Button>(Vec2{1});
    // Hiding shows as a zero scale on the controls, whereas the map is switched off.
    const auto hidden = [&] { return phases.controls[0]->local_scale() == Vec3{0}; };
    // Two frames, so a bonus given again would show as 110 instead of 105.
    run_frames(2);
    SCOPED_TRACE(testing::Message() << "level " << trip.level << " at " << trip.distance << " m");
    EXPECT_FLOAT_EQ(arrival.zDist, trip.distance);
    EXPECT_EQ(state().gamewin, trip.arrives);
    EXPECT_EQ(boat.get<Rigidbody>().is_kinematic(), trip.arrives);
    EXPECT_EQ(arrival.ship[0]->get<Rigidbody>().is_kinematic(), trip.arrives);
    EXPECT_FLOAT_EQ(state().timer, trip.arrives ? 105 : 100) << "the bonus comes once";
    if (trip.arrives) {
      // The controls go while the screen is dark: after the fade out and the hold.
      run_seconds(1.4f);
      EXPECT_FALSE(hidden());
      // Makes 2.7 s of running since the arrival; at 1.4 s the controls still had to be there.
      run_seconds(1.3f);
      EXPECT_TRUE(hidden());
      EXPECT_FALSE(phases.map->active());
    }
    // The scene is not unloaded between trips, so the old objects are switched off before the next
    // trip begins.
    destination.set_active(false);
    boat.set_active(false);
    gameplay.set_active(false);
  }
}

using RingCourse = EngineTest;

TEST_F(RingCourse, EachRingCountsOnceWhoeverPassesAndTheCountMovesTheArrows) {
  state() = {};
  Slots arrows;
  for (int i = 0; i < rings_collect::arrow_slots; ++i) {
    arrows.append(spawn("Arrow", {float(i) * 10, 0, 50}));
    // Starts with arrow 0 lit; the lit index then follows the count, so two rings leave arrow 2.
    arrows[i]->set_active(i == 0);
  }
  Object& sound = spawn("Sound");
  sound.add<AudioSource>(nullptr);
  std::vector<Object*> rings;
  for (int i = 0; i < 3; ++i) {
    Object& ring = spawn("Ring", {float(i) * 10, 0, 0});
    ring.set_tag(i == 2 ? "Ring" : "point");  // The last is not tagged as a ring of the course.
    add_trigger<BoxCollider>(ring, Vec3{3});
    auto& counter = ring.add<rings_collect>();
    counter.arrows = arrows;
    counter.sound = sound;
    rings.push_back(&ring);
  }
  Object& passer = spawn("Passer", {-20, 0, 0});
  passer.add<Rigidbody>().use_gravity = false;
  passer.add<BoxCollider>(Vec3{1});
  // Through the second ring first, then the first, then back through the first, then the untagged one.
  for (const float x : {10.f, -20.f, 0.f, -20.f, 0.f, -20.f, 20.f}) {
    passer.set_position({x, 0, 0});
    run_frames(2);
  }
  EXPECT_EQ(state().rings_collected, 2);
  EXPECT_FALSE(arrows[0]->active() || arrows[1]->active());
  EXPECT_TRUE(arrows[2]->active());

  // A ring let by never counts.
  state().rings_collected = 0;
  Object& skipped = spawn("Ring", {0, 0, 30});
  skipped.set_tag("point");
  add_trigger<BoxCollider>(skipped, Vec3{3});
  auto& counter = skipped.add<rings_collect>();
  counter.arrows = arrows;
  counter.sound = sound;
  run_frames(1);
  // Lets the ring go by before the passer touches it; the contact that follows must then add
  // nothing.
  counter.pass();
  passer.set_position({0, 0, 30});
  run_frames(2);
  EXPECT_EQ(state().rings_collected, 0);
}

TEST_F(RingCourse, TheIndicatorFacesThePointAfterTheRingsPassedUpToTheLastPoint) {
  state() = {};
  auto& course = spawn("Course").add<arrrows>();
  // Point i stands at x = 10 * (i + 1), so after 16 rings the next point is index 16, at 170.
  for (int i = 0; i < arrrows::point_slots; ++i) course.arrows.append(spawn("Point", {float(i + 1) * 10, 0, 0}));
  Object &first = spawn("Indicator"), &second = spawn("Indicator");
  course.indicat = {first, second};
  const struct {
    int indicate, passed;
    Object* turned;
    float x;
  } cases[] = {{1, 0, &first, 10}, {1, 16, &first, 170}, {2, 3, &second, 40}, {1, 17, &first, 40}, {3, 5, &first, 40}};
  for (const auto& step : cases) {
    state().indicate = step.indicate;
    state().rings_collected = step.passed;
    run_frames(1);
    EXPECT_TRUE(is_near(step.turned->forward(), glm::normalize(Vec3{step.x, 0, 0} - step.turned->position()), 1e-3f))
        << step.indicate << ", " << step.passed;
  }
}

}  // namespace
}  // namespace game
