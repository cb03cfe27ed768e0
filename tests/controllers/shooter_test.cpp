/*
 * Checks which target a Shooter picks, which way its walker faces and what its shots strike.
 * armed_walker and soldier set up the two sides, fire_once sends a shot made from the "Bullet"
 * template, and the StruckLog riding on that shot writes down what it hit. The list of names is
 * shared by all shots, so a test that fires more than once has to clear it or count on from what
 * is there.
 */
#include "controllers/character/shooter.h"

#include "controllers/character/walker.h"
#include "controllers/projectiles/shot.h"
#include "engine/scene/scene.h"
#include "support/proving_ground.h"

namespace controllers {
namespace {

/// Keeps what the shots that it rides on struck.
struct StruckLog final : Behaviour {
  void on_collision_enter(const Collision& hit) override { struck().push_back(hit.other.name()); }
  // The list is static because a shot and its log are destroyed soon after a strike, while the
  // test reads the names later. It also outlives a test, which is why the fixture clears it.
  static std::vector<std::string>& struck() {
    static std::vector<std::string> names;
    return names;
  }
};

class ShooterTest : public ProvingGround {
 protected:
  ShooterTest() {
    StruckLog::struck().clear();
    scene().define_template("Bullet", [](Object& bullet) {
      bullet.add<Shot>();
      bullet.add<StruckLog>();
    });
  }

  Shooter& armed_walker(Locomotion locomotion, Vec3 at = Vec3{0}) {
    Object& walker = spawn("Walker", at);
    walker.add<Walker>();
    auto& shooter = walker.add<Shooter>();
    shooter.shot = "Bullet";
    shooter.muzzle = walker.add_child("Muzzle", {0.2f, 1.3f, 0.7f});
    shooter.locomotion = locomotion;
    shooter.always_aim = true;
    return shooter;
  }
  static Object& soldier(std::string name, Vec3 feet) {
    Object& soldier = spawn(std::move(name), feet);
    soldier.set_tag("Enemy");
    soldier.add<BoxCollider>(Vec3{0.6f, 1.7f, 0.4f}, y_axis * 0.85f);
    return soldier;
  }
  // The trigger is held for one frame only, and the second that follows gives the shot time to
  // arrive.
  void fire_once(Shooter& shooter) {
    shooter.pull_trigger();
    run_frames(1);
    shooter.release_trigger();
    run_seconds(1);
  }
};

TEST_F(ShooterTest, StrafingKeepsFacingTheTargetWhileTheStickMovesTheWalkerAndFreeMovementDoesNot) {
  for (const Locomotion locomotion : {Locomotion::strafing, Locomotion::free_movement}) {
    SCOPED_TRACE(int(locomotion));
    Shooter& shooter = armed_walker(locomotion);
    Object& enemy = soldier("Soldier", {4, 0, 12});
    run_frames(1);                      // It sees the soldier before it moves.
    walker_controls().stick = {-1, 0};  // To the left.
    run_seconds(2);
    // The bearing is taken after the walk, because the target's direction changes as the walker
    // moves left.
    const float to_target = heading_of(enemy.position() - shooter.object().position());
    const float expected = locomotion == Locomotion::strafing ? to_target : -90;
    // The turn between the headings is compared rather than their difference, so values on either
    // side of a full circle still match.
    EXPECT_NEAR(turn_between(shooter.object().heading(), expected), 0, 3);
    EXPECT_LT(shooter.object().position().x, -5) << "it went left all the same";
    walker_controls().stick = {};
    shooter.object().destroy();
    enemy.destroy();
    // A frame passes after the destruction, so the second round doesn't meet the walker and
    // soldier of the first.
    run_frames(1);
  }
}

TEST_F(ShooterTest, TheAimHelpShootsTheSoldierNearestTheMiddleOfTheViewThatItCanSeeAndReach) {
  Shooter& shooter = armed_walker(Locomotion::strafing);
  soldier("Wide", {-9, 0, 10});   // 42 degrees off: outside the cone.
  soldier("Near", {3, 0, 8});     // 20 degrees off.
  soldier("Centre", {1, 0, 25});  // 2 degrees off, but a wall stands before it.
  soldier("Far", {0.5f, 0, 40});  // Out of range.
  // The wall covers x from -7 to 9 at z = 18. It hides "Centre" and leaves "Near", at z = 8, in
  // the open.
  obstacle({1, 1, 18}, {16, 4, 0.3f});
  run_frames(1);
  fire_once(shooter);
  EXPECT_EQ(StruckLog::struck(), std::vector<std::string>{"Near"});

  StruckLog::struck().clear();
  scene().find("Near")->get<BoxCollider>().set_enabled(false);  // A dead soldier is no target.
  run_frames(1);
  EXPECT_FALSE(shooter.target());
  fire_once(shooter);
  EXPECT_EQ(StruckLog::struck(), std::vector<std::string>{"Obstacle"}) << "straight ahead, into the wall";
}

TEST_F(ShooterTest, TheConeIsMeasuredFromTheViewAndTheRangeFromTheWalker) {
  const ShooterSettings settings{.range = 30, .help_degrees = 30};
  struct Case {
    std::vector<Vec3> points;
    std::optional<size_t> chosen;
  };
  // The eye is 5 behind the walker and 3 above it, so angles and distances differ between the two.
  // Seen from the eye, {5, 1, 10} is about 18 degrees off the view and {0, 1, 10} about 2, so the
  // second wins whichever comes first in the list.
  const Vec3 eye{0, 3, -5}, view = glm::normalize(Vec3{0, -0.1f, 1}), walker{0};
  const Case cases[] = {
      {{{0, 1, 10}, {5, 1, 10}}, 0},
      {{{5, 1, 10}, {0, 1, 10}}, 1},
      {{{0, 1, 31}}, std::nullopt},  // Beyond the range of the walker, though nearer the eye.
      {{{12, 1, 5}}, std::nullopt},  // Outside the cone.
      {{{0, 1, -3}}, std::nullopt},  // Behind the eye.
      {{}, std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.points.size());
    EXPECT_EQ(Shooter::nearest_to_view(eye, view, walker, each.points, settings), each.chosen);
  }
}

TEST_F(ShooterTest, AFastShotStrikesAThinCapsuleOnceAndOneThatMeetsNothingIsGoneAfterItsLifetime) {
  Object& target = spawn("Target", {0, 0, 30});
  target.add<Walker>();
  ObjectRef bullet = scene().instantiate("Bullet", {0, 1.2f, 0});
  // At 100 m/s and 30 frames a second the shot moves over 3 m a frame, so testing only the places
  // where it stops could miss the capsule.
  bullet->get<Shot>().velocity = {0, 0, 100};
  run_seconds(1);
  EXPECT_EQ(StruckLog::struck(), std::vector<std::string>{"Target"});
  EXPECT_FALSE(bullet) << "removed soon after the strike";

  ObjectRef stray = scene().instantiate("Bullet", {0, 5, 0});
  stray->get<Shot>().velocity = {0, 0, -100};
  // The lifetime is read from the shot itself, and the checks fall 0.1 s before and after its end,
  // so they hold if the default changes.
  run_seconds(stray->get<Shot>().lifetime - 0.1f);
  EXPECT_TRUE(stray);
  run_seconds(0.2f);
  EXPECT_FALSE(stray);
  EXPECT_EQ(StruckLog::struck().size(), 1u);
}

}  // namespace
}  // namespace controllers
