/*
 * Checks the things that follow something: path followers along waypoints, an agent along roads, a
 * camera behind a car or a walker, and a walker that takes its directions from the camera. Each
 * test spawns its objects, runs frames and compares positions with ones worked out from speeds and
 * distances. The simulation makes 30 frames a second, on which the limits per frame rest.
 */
#include "controllers/camera/follow_camera.h"
#include "controllers/paths/navigation_agent.h"
#include "controllers/paths/path_follower.h"
#include "engine/render/camera.h"
#include "support/proving_ground.h"

namespace controllers {
namespace {

using FollowersTest = ProvingGround;

TEST_F(FollowersTest, APathFollowerWaitsUntilEnabledAndStopsOnAWaypointThatPausesIt) {
  struct Stopper : Behaviour {
    Stopper() { listen("stop", &Stopper::stop); }
    void stop() { object().get<PathFollower>().pause(); }
  };
  Object& boat = spawn("Boat", {9, 9, 9});
  boat.add<Stopper>();
  auto& follower =
      boat.add<PathFollower>(std::vector<Vec3>{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, PathSettings{.speed = 5});
  // Messages pair with waypoints by index, so "stop" goes out at the second one, (0, 0, 10). The
  // list may be shorter than the path.
  follower.messages = {{}, {boat, "stop"}};
  follower.set_enabled(false);
  run_seconds(1);
  EXPECT_TRUE(is_near(boat.position(), {9, 9, 9}));

  follower.set_enabled(true);
  // Ten seconds at speed 5 would cover 50 m of a 20 m path, so only the pause can hold the boat at
  // the second waypoint.
  run_seconds(10);
  EXPECT_TRUE(is_near(boat.position(), {0, 0, 10}));
  // At the corner the heading is halfway between the leg that arrives at 0 degrees and the one
  // that leaves at 90.
  EXPECT_NEAR(boat.heading(), 45, 0.1f);
  follower.resume();
  run_seconds(10);
  EXPECT_TRUE(follower.has_finished());
  EXPECT_TRUE(is_near(boat.position(), {10, 0, 10}));
}

TEST_F(FollowersTest, ALoopGoesRoundWithoutAJumpAndATimedPauseEnds) {
  Object& car = spawn("Car");
  auto& follower = car.add<PathFollower>(std::vector<Vec3>{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}},
                                         PathSettings{.speed = 6, .looped = true, .start_distance = 75});
  run_frames(1);
  // The loop is 40 m long, so 75 wraps to 35, which is 5 m along the closing side from (10, 0, 0)
  // back to the start.
  EXPECT_TRUE(is_near(car.position(), {5, 0, 0}, 0.01f));
  follower.pause(2);
  for (int frame = 0; frame < 600; ++frame) {
    const Vec3 before = car.position();
    run_frames(1);
    // The pause of 2 s lasts 60 frames, and 58 leaves a margin of two. After that a frame moves
    // the car 6 / 30 = 0.2 m, also across the seam of the loop.
    ASSERT_TRUE(is_near(car.position(), before, frame < 58 ? 0.001f : 0.201f));
  }
  EXPECT_FLOAT_EQ(follower.current_speed(), 6);
}

TEST_F(FollowersTest, AnAgentFollowsAMovingDestinationOverTheRoadsAndKeepsItsDistance) {
  RoadGraph roads;
  roads.add_way({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}, {0, 0, 0}}, 10);
  Object& car = spawn("Follower", {2.5f, 0, 10});
  auto& agent = car.add<NavigationAgent>(roads);
  Vec3 truck{10, 0, 97.5f};
  for (int frame = 0; frame < 900; ++frame) {
    truck.x = std::min(80.f, truck.x + 0.15f);
    agent.set_destination(truck);
    run_frames(1);
    // The road is 10 wide, so staying within 5 of its centre line means that the agent doesn't cut
    // across the block.
    ASSERT_LT(roads.nearest(car.position()).distance, 5);
  }
  // The truck stops at x = 80 after 467 frames, and the agent ends up 10 m behind it in the same
  // lane.
  EXPECT_TRUE(is_near(car.position(), {70, 0, 97.5f}, 0.5f));
}

TEST_F(FollowersTest, TheCameraStaysOutOfWallsButIgnoresPosts) {
  FollowCamera& camera = spawn("Camera").add<FollowCamera>();
  camera.target = spawn("Car");
  obstacle({0, 5, -4}, {0.4f, 10, 0.4f});
  run_frames(1);
  EXPECT_TRUE(is_near(camera.object().position(), {0, 3.6f, -7.5f}));

  Object& wall = obstacle({0, 5, -10}, {30, 10, 10});
  for (int mode = 0; mode < 3; ++mode) {
    camera.next_mode();
    run_seconds(1);
    // The wall's front face is at z = -5, and the camera must keep more than 0.4 in front of it in
    // whichever mode it is.
    EXPECT_GT(camera.object().position().z, -4.6f);
  }
  wall.set_active(false);
  camera.distance = 12;
  run_seconds(6);
  EXPECT_TRUE(is_near(camera.object().position(), {0, 3.6f, -12}, 0.05f));
}

TEST_F(FollowersTest, AWalkersCameraSlidesAlongAWallInsteadOfClosingIn) {
  // The wall's face is at x = 0.4. The walker heads -50 degrees, so the place straight behind it
  // lies at positive x, inside the wall.
  obstacle({5.4f, 5, 0}, {10, 10, 100});
  Object &figure = spawn("Walker", Vec3{0}, {0, -50, 0}), &eye = spawn("Camera");
  figure.add<Walker>();
  eye.add<FollowCamera>().target = figure;
  run_seconds(4);
  EXPECT_LT(eye.position().x, 0);
  EXPECT_GT(flat_distance(eye.position(), figure.position()), 5);
}

TEST_F(FollowersTest, AWalkersCameraRisesOverAContainerBehindAndSettlesOnceItIsGone) {
  Object& container = obstacle({0, 1.3f, -3.2f}, {30, 2.6f, 2.4f});
  Object &figure = spawn("Walker"), &eye = spawn("Camera");
  figure.add<Walker>();
  eye.add<FollowCamera>().target = figure;
  run_seconds(3);
  EXPECT_LT(eye.position().z, -4.5f) << "it stays behind rather than swinging round";
  EXPECT_GT(eye.position().y, 3.6f);
  const Vec3 chest{0, 1.1f, 0};
  // Bodies are left out, so only fixed colliders can break the line from the eye to the chest.
  EXPECT_FALSE(raycast({eye.position(), normalize(chest - eye.position())}, glm::distance(eye.position(), chest),
                       {.bodies = false}));

  container.set_active(false);
  run_seconds(8);
  EXPECT_NEAR(eye.position().y, 3.1f, 0.1f);
}

TEST_F(FollowersTest, AWalkerRunsAwayFromTheCameraOverAKerbUntilAWallStopsIt) {
  spawn("Camera", Vec3{0}, {20, 90, 0}).add<Camera>();
  obstacle({10, 0, 0}, {14, 0.4f, 20});
  obstacle({12.5f, 1, 0}, {1, 2, 20});
  Object& figure = spawn("Walker");
  const Animator& animator = figure.add_child("Model").add<Animator>(std::vector<Animator::State>{});
  figure.add<Walker>();
  walker_controls().stick = {0, 1};
  // At 4.5 m/s the walker has covered at most 9 m by now, so its speed is read before it gets to
  // the wall at x = 12.
  run_seconds(2);
  EXPECT_NEAR(animator.get_float("Speed"), 4.5f, 0.01f);
  EXPECT_TRUE(animator.get_bool("Runing"));
  EXPECT_NEAR(figure.heading(), 90, 0.1f);
  run_seconds(2);
  EXPECT_TRUE(is_near(figure.position(), {11.65f, 0.2f, 0}, 0.05f));
  EXPECT_FALSE(animator.get_bool("Runing"));

  figure.set_active(false);
  figure.set_position({490, 1, 0});
  figure.set_active(true);
  run_seconds(2.8f);
  // The stick is let go after some 12.6 m from x = 490, or the walker would run off again once it
  // is put back.
  walker_controls() = {};
  run_seconds(3);
  EXPECT_TRUE(is_near(figure.position(), {497, 0, 0}, 2)) << "it ran off the edge and was put back";
}

}  // namespace
}  // namespace controllers
