/*
 * Puts the bike in front of one hazard of the stunt campaign at a time and checks what it does to
 * the rider. A test opens a level, waits until its clock runs, and then sets the bike's position,
 * heading and speed directly instead of riding there. The outcome is polled from the shared game
 * state, the damage bar and the bike's own motion. Where a level is lost, the test goes on through
 * the game-over dialog and checks that the bike is back on the deck.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/campaigns/stunt/stunt_trail.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "game/core/player.h"
#include "game/opponents/bridge.h"
#include "game/opponents/stunt_damage.h"
#include "game/scenery/route_guide.h"
#include "playtest/album.h"
#include "playtest/session.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

using controllers::Pose;
using engine::find;
using engine::scene;

class HazardTrails : public LevelTrialTest {
 protected:
  // Looked up at each call, so the bike of a newly opened level is found without holding on to an
  // old one. A level with a tagged bike must be open, since the first match is taken unchecked.
  static Object& bike() { return *scene().find_all_tagged("myCar").front(); }
  static Rigidbody& body() { return bike().get<Rigidbody>(); }

  // A failed ASSERT ends this helper but not the test that called it.
  void press_continue() {
    ASSERT_TRUE(run_until([] { return open_dialog() == "GameOverDialog"; }, 8));
    ASSERT_TRUE(continue_after_loss());
  }
  /// Sends the bike along its heading at a speed, as if it were ridden there.
  static void launch(Vec3 position, float heading, float speed) {
    // The velocity replaces whatever the bike had, so a speed of 0 stops it. Callers add a little
    // height to let it settle onto the deck.
    bike().set_position(position);
    bike().set_rotation(from_euler({0, heading, 0}));
    body().set_velocity(direction_of(heading) * speed);
  }
  /// The point of the deck's centre line that is nearest to something beside it or on it, facing along the deck.
  static Pose centre_line_by(Vec3 point) {
    // Starts far away so that the first deck piece found is nearer. Pieces are compared by the
    // distance to their middle, not to their edge.
    Vec3 centre{1e6f}, ahead{0, 0, 1};
    scene().for_each([&](const Object& object) {
      if (object.name() == "Deck" && glm::distance(object.position(), point) < glm::distance(centre, point)) {
        centre = object.position();
        ahead = object.forward();
      }
    });
    // Slides from the middle of the piece along its direction until level with the point: with the
    // middle at (0, 0, 0), facing +z, a point at (2, 0, 5) gives (0, 0, 5). The heading is
    // measured from +z towards +x, so facing +x gives 90.
    return {centre + ahead * glm::dot(point - centre, ahead), glm::degrees(std::atan2(ahead.x, ahead.z))};
  }
  // The two seconds give a bike that was put back badly time to fall or to lose again.
  void expect_on_the_boards() {
    run_seconds(2);
    EXPECT_GT(bike().position().y, 4) << "on the deck, not on the fields";
    EXPECT_FALSE(body().is_kinematic());
    EXPECT_FALSE(game::state().gameover);
  }
};

TEST_F(HazardTrails, ARiderWhoFallsOffLosesAndContinuePutsTheBikeBackOnTheBoards) {
  open(content::stunt(), 6);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  // Over the rail and down onto the wheat.
  launch(bike().position() + Vec3{0, 0, -4}, 180, 3);
  ASSERT_TRUE(run_until([] { return game::state().gameover; }, 6)) << "the fall loses the level";
  press_continue();
  expect_on_the_boards();
}

TEST_F(HazardTrails, TheGanderCatchesARiderWhoWaitsAndContinueSetsItOffAgain) {
  open(content::stunt(), 10);
  // It starts out in the field ahead of the rider, where it is seen, and the hint line calls it out as it comes.
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  const Vec3 seen = flat(find("Gander")->position() - bike().position());
  // The cosine shrinks as the angle grows, so being above the cosine of 35 degrees means less than
  // 35 degrees to either side of straight ahead.
  EXPECT_GT(glm::dot(glm::normalize(seen), bike().forward()), std::cos(glm::radians(35.f))) << "ahead, in sight";
  EXPECT_LT(glm::length(seen), 60);
  ASSERT_TRUE(run_until([] { return glm::distance(find("Gander")->position(), bike().position()) < 12; }, 40));
  EXPECT_EQ(first_live<game::Goal>()->hint, "The gander is coming! Keep pedalling!");
  ASSERT_TRUE(run_until([] { return game::state().gameover; }, 40)) << "caught, waiting at the start";
  // The same gander is used after continuing, so this reference serves for the distance checks
  // before and after.
  const Object& gander = *find("Gander");
  EXPECT_LT(glm::distance(gander.position(), bike().position()), 4);
  press_continue();
  expect_on_the_boards();
  EXPECT_FALSE(game::state().falling) << "the rider is back in the seat";
  EXPECT_GT(glm::distance(gander.position(), bike().position()), 20) << "it flies in again from its field";
  // The bike is not ridden on, so a second loss shows that the chase really started anew.
  EXPECT_TRUE(run_until([] { return game::state().gameover; }, 40)) << "and catches a rider who waits again";
}

TEST_F(HazardTrails, AResetPostSendsTheBikeBackToTheStartOfTheCrossing) {
  open(content::stunt(), 8);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  const Object& post = *find("ResetPost");
  // Starts 6 short of the post, which is -6 along its direction. Riding on can only raise that
  // value, so falling below -9 proves that the bike was sent back.
  launch(post.position() - direction_of(post.heading()) * 6.f + Vec3{0, 0.3f, 0}, post.heading(), 6);
  // Further back than where it was launched from.
  ASSERT_TRUE(run_until([&] { return glm::dot(bike().position() - post.position(), post.forward()) < -9; }, 3));
  EXPECT_GT(bike().position().y, 4);
  EXPECT_FALSE(game::state().gameover);
  EXPECT_EQ(bike().get<game::damager>().barprogress, 1) << "a reset costs time, not damage";
}

TEST_F(HazardTrails, TheBridgeFallsUnderARiderWhoStopsOnIt) {
  open(content::stunt(), 9);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  Object& bridge = *find("FallingBridge");
  // From 3 before the bridge's position, at a speed of 4 for 1.5 seconds, the bike gets at most 6
  // further and is then stopped on the bridge.
  launch(bridge.position() - bridge.forward() * 3.f + Vec3{0, 0.3f, 0}, bridge.heading(), 4);
  run_seconds(1.5f);
  body().set_velocity(Vec3{0});
  // The list of parts shrinks as planks are let go, while the bridge's children give the count to
  // compare with.
  EXPECT_LT(bridge.get<game::Bridg>().BrigdePart.size(), bridge.children().size()) << "the planks are going";
  EXPECT_TRUE(run_until([] { return game::state().gameover; }, 8)) << "and the rider goes down with them";
}

TEST_F(HazardTrails, TheRakesAndTheJacksDentTheBikeOnTheirHalfOfTheDeck) {
  open(content::stunt(), 6);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  const auto& damage = bike().get<game::damager>();
  // Stopped on a hazard's half of the deck, the bike is struck as the rake comes round or the jack comes up.
  auto park_by = [&](Vec3 hazard, float inwards) {
    // Moves from the hazard towards the centre line on the level, and takes the height from the
    // deck. With the hazard at x = 2, the line at 0 and 1.4 inwards, the bike stands at x = 0.6.
    // The hazard must lie off the centre line, or there is no direction to normalise.
    const Pose line = centre_line_by(hazard);
    const Vec3 spot =
        hazard + glm::normalize(Vec3{line.position.x - hazard.x, 0, line.position.z - hazard.z}) * inwards;
    launch({spot.x, line.position.y + 0.3f, spot.z}, line.heading, 0);
  };
  struct Case {
    const char* tag;
    float inwards;  ///< From its post or its anchor.
  };
  const Case cases[] = {{"Head", 1.4f}, {"down", 0}};
  for (const Case& hazard : cases) {
    // Read anew for each hazard, since the dent from the first one stays on the bar.
    const float before = damage.barprogress;
    // The tagged part is the one that moves, so the place is taken from its parent.
    park_by(scene().find_tagged(hazard.tag)->parent()->position(), hazard.inwards);
    EXPECT_TRUE(run_until([&] { return damage.barprogress < before; }, 6)) << hazard.tag;
  }
}

TEST_F(HazardTrails, ASpinningDrumSetsABikeThatClipsItSpinning) {
  open(content::stunt(), 7);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  const Object& drum = *find("SpinDrum");
  launch(drum.position() - direction_of(drum.heading()) * 4.f + Vec3{0, 0.3f, 0}, drum.heading(), 5);
  // The absolute value accepts a spin either way round.
  EXPECT_TRUE(run_until([] { return std::abs(body().angular_velocity().y) > 10; }, 2));
}

TEST_F(HazardTrails, AMineGoesOffOnceUnderTheBikeAndDentsIt) {
  open(content::stunt(), 9);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  const auto& damage = bike().get<game::damager>();
  const Object& mine = *find("Mine");
  // Copied, because the mine itself is gone after the blast and the place is needed for the second
  // pass.
  const Vec3 at = mine.position();
  const engine::Light& lamp = mine.child("Lamp").get<engine::Light>();
  EXPECT_TRUE(run_until([&] { return !lamp.enabled(); }, 3)) << "its light blinks";
  const Pose line = centre_line_by(at);
  launch(at - direction_of(line.heading) * 4.f + Vec3{0, 0.3f, 0}, line.heading, 5);
  ASSERT_TRUE(run_until([] { return !find("Mine"); }, 3));
  // One blast takes a quarter off a full bar of 1.
  EXPECT_FLOAT_EQ(damage.barprogress, 0.75f);
  EXPECT_TRUE(find("MineBlast")->active());
  EXPECT_FALSE(find("MineMark"));
  // Back over the place: it is gone, and knocks no more.
  launch(at - direction_of(line.heading) * 4.f + Vec3{0, 0.3f, 0}, line.heading, 5);
  // The same run as before, with time to cross the place, must leave the bar at 0.75.
  run_seconds(2);
  EXPECT_FLOAT_EQ(damage.barprogress, 0.75f);
}

TEST_F(HazardTrails, PicturesOfTheHazardsAreSavedOnRequest) {
  const char* folder = std::getenv("ODDJOBS_PICTURES");
  if (!folder) GTEST_SKIP() << "ODDJOBS_PICTURES names no folder";
  open(content::stunt(), 10);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  Album album(folder, "hazard_trails");
  // The gander comes for a rider who waits at the start.
  ASSERT_TRUE(run_until([] { return glm::distance(find("Gander")->position(), bike().position()) < 14; }, 30));
  album.take("Gander coming");
  // Stopped some metres short of each, on the centre line, with the camera settled behind.
  for (const char* name : {"Sweeper", "JackCylinder", "SpinDrum", "BurningCart", "ResetPost"}) {
    // The bike is placed 9 back along the deck from the hazard, facing it, with no speed.
    const Pose line = centre_line_by(find(name)->position());
    launch(line.position - direction_of(line.heading) * 9.f + Vec3{0, 0.5f, 0}, line.heading, 0);
    run_seconds(1.5f);
    album.take(name);
  }
  // Turned round to face the gander.
  find("Gander")->set_position(bike().position() + bike().forward() * 12.f);
  // Kept short, so that the gander is still in front when the picture is taken.
  run_seconds(0.3f);
  album.take("Gander");
  const Pose bridge = centre_line_by(find("FallingBridge")->position());
  // Rolling from beside the bridge's position, the bike sets the planks going, and the picture is
  // taken before the fall is over.
  launch(bridge.position + Vec3{0, 0.5f, 0}, bridge.heading, 5);
  run_seconds(1.2f);
  album.take("FallingBridge");
  open(content::stunt(), 9);
  ASSERT_TRUE(run_until([] { return game::state().b_IsTimeEnable; }, 8));
  // Worked out while the mine still exists and used again for the picture of the blast.
  const Pose mine = centre_line_by(find("Mine")->position());
  launch(mine.position - direction_of(mine.heading) * 9.f + Vec3{0, 0.5f, 0}, mine.heading, 0);
  run_seconds(1.5f);
  album.take("Mine");
  launch(mine.position - direction_of(mine.heading) * 3.f + Vec3{0, 0.5f, 0}, mine.heading, 0);
  body().set_velocity(direction_of(mine.heading) * 4.f);
  run_seconds(0.4f);
  album.take("MineBlast");
  album.save_contact_sheet();
}

}  // namespace
}  // namespace playtest
