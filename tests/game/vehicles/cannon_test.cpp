/*
 * Tests the aiming sums on their own and then a whole cannon firing at a moving ship. The sums
 * give an elevation and a flight time, which are put back into the equation of a thrown body. The
 * fixture builds deck, turret, barrel and muzzle as a chain of children and registers the shell
 * template by name, so it must be complete before a shot. Hits are counted by a component on the
 * ship.
 */
#include "game/vehicles/cannon.h"

#include "controllers/paths/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

TEST(Ballistics, TheLowElevationReachesItsPointAndOneTooFarIsOutOfReach) {
  struct Case {
    float distance, rise;
  };
  constexpr float speed = 70;
  for (const Case& each : {Case{60, 0}, Case{150, -2}, Case{300, 5}}) {
    SCOPED_TRACE(each.distance);
    const std::optional<float> elevation = ballistics::elevation_to_reach(each.distance, each.rise, speed);
    ASSERT_TRUE(elevation);
    const float seconds = ballistics::flight_seconds(each.distance, *elevation, speed);
    // Height after the flight is the upward part of the speed times the time, less half of gravity
    // times the time squared. It must equal the rise asked for.
    const float height =
        speed * std::sin(glm::radians(*elevation)) * seconds - 0.5f * Rigidbody::gravity * seconds * seconds;
    EXPECT_NEAR(height, each.rise, 0.05f);
    // Below the greatest range two elevations reach a point; staying under 45 degrees picks the
    // flatter one.
    EXPECT_LT(*elevation, 45);
  }
  // On level ground the greatest range is speed squared over gravity, at 45 degrees, so 10 m more
  // can't be reached.
  EXPECT_FALSE(ballistics::elevation_to_reach(speed * speed / Rigidbody::gravity + 10, 0, speed));
}

/// A cannon on a still boat, and a target that sails across its front.
class Gunnery : public EngineTest {
 protected:
  Gunnery() {
    Object& deck = spawn("Deck", {0, 1, 0}, {0, 30, 0});
    Object& turret = deck.add_child("Turret");
    Object& barrel = turret.add_child("Barrel", {0, 0.8f, 0});
    cannon = &deck.add<Cannon>();
    cannon->turret = turret;
    cannon->barrel = barrel;
    cannon->muzzle = barrel.add_child("Muzzle", {0, 0, 2});
    cannon->shell = "Shell";
    // The template holds what a shell needs to strike something, and ends its life after 6 s so
    // that misses don't gather in the scene.
    scene().define_template("Shell", [](Object& shell) {
      shell.add<SphereCollider>(0.5f);
      shell.add<Rigidbody>();
      shell.destroy(6);
    });
  }

  Object& target_sailing(Vec3 from, Vec3 to, float speed) {
    Object& ship = spawn("Ship", from);
    ship.set_tag("Projectile");
    ship.add<BoxCollider>(Vec3{5, 4, 16});
    // A kinematic body is not pushed by the shells, so the ship keeps to its path however often it
    // is hit.
    ship.add<Rigidbody>().set_kinematic(true);
    ship.add<controllers::PathFollower>(std::vector<Vec3>{from, to}, controllers::PathSettings{.speed = speed});
    ship.add<Counter>();
    return ship;
  }

  /// Counts the shells that strike it.
  class Counter final : public Behaviour {
   public:
    void on_collision_enter(const Collision&) override { ++hits; }
    int hits = 0;
  };

  Cannon* cannon = nullptr;
};

TEST_F(Gunnery, TheAimHelpTakesANearbyTargetAndLeadsItSoThatTheShellsHit) {
  // The target crosses 120 m off at 6 m/s; the cannon is turned towards it only until the help takes over.
  Object& ship = target_sailing({-60, 0, 120}, {140, 0, 120}, 6);
  run_frames(2);
  ASSERT_FALSE(cannon->locked()) << "out of the help's reach at first";
  ASSERT_TRUE(cannon->turn_to_nearest());
  // A positive angle means that the target lies to the right. The side is read once, before
  // turning starts.
  const bool to_the_right = *cannon->turn_to_nearest() > 0;
  // The turning ends at the lock or after 90 frames, so a lock that never comes fails the check
  // below instead of hanging the test.
  for (int frame = 0; frame < 90 && !cannon->locked(); ++frame) {
    to_the_right ? cannon->turn_right() : cannon->turn_left();
    run_frames(1);
  }
  cannon->stop_turning();
  ASSERT_TRUE(cannon->locked());
  for (int shot = 0; shot < 3; ++shot) {
    run_seconds(1.5f);
    cannon->shoot();
  }
  // Gives the last shell time to arrive while staying within its 6 s of life. Two hits out of
  // three are enough.
  run_seconds(3);
  EXPECT_GE(ship.get<Counter>().hits, 2);
}

TEST_F(Gunnery, ItFiresNoFasterThanItLoadsAndEachShotShakesTheViews) {
  cannon->shoot();
  EXPECT_TRUE(state().shootcheck);
  // The flag is cleared by hand so that the second shot, fired in the same frame, would be noticed
  // if it set it again.
  state().shootcheck = false;
  cannon->shoot();
  EXPECT_FALSE(state().shootcheck) << "a shot that is not loaded shakes nothing";
  run_frames(1);
  int shells = 0;
  scene().for_each([&shells](const Object& object) { shells += object.name().starts_with("Shell"); });
  EXPECT_EQ(shells, 1);
}

}  // namespace
}  // namespace game
