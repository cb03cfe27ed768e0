#include "game/opponents/path_cars.h"

#include "controllers/paths/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/sprite.h"
#include "game/core/game_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A car on a path across the way of the player's car, which runs into it again and again: its body is tagged one
/// way and a bumper of it, a little larger, the other, as the player's car in a chase is.
class PathCar : public EngineTest {
 protected:
  PathCar() {
    state() = GameManager{};
    enemy = &spawn("PathCar", {0, 0, 10});
    enemy->set_tag("Enemy");
    enemy->add<BoxCollider>(Vec3{4, 1.5f, 2}, y_axis * 0.75f);
    enemy->add<Rigidbody>().set_kinematic(true);
    enemy->add<controllers::PathFollower>(std::vector<Vec3>{{0, 0, 10}, {40, 0, 10}},
                                          controllers::PathSettings{.speed = 0.01f});
    rules = &enemy->add<carai>();
    rules->fill = spawn("Fill");
    rules->fill->add<Image>(Vec2{1}, Look{});
    rules->health = spawn("Health");
    rules->fire = spawn("Fire");
    rules->fire->set_active(false);
    for (int wheel = 0; wheel < carai::wheel_slots; ++wheel) rules->trye.put(wheel, spawn("Wheel"));

    player = &spawn("Car");
    player->set_tag("myCar");
    player->add<BoxCollider>(Vec3{2, 1.5f, 4}, y_axis * 0.75f);
    Object& bumpers = player->add_child("Bumpers");
    bumpers.set_tag("Player");
    bumpers.add<BoxCollider>(Vec3{2.2f, 1.4f, 4.2f}, y_axis * 0.75f);
    player->add<Rigidbody>().use_gravity = false;
    run_frames(1);
  }

  /// Sends the car into the path car once more, and takes it back as soon as they have met.
  void ram() {
    player->set_position({0, 0, 0});
    player->get<Rigidbody>().set_velocity({0, 0, 12});
    const float before = bar();
    for (int frame = 0; frame < 45 && bar() == before; ++frame) run_frames(1);
    player->get<Rigidbody>().set_velocity({0, 0, 0});
    player->set_position({0, 0, 0});
    run_frames(2);
  }

  float bar() { return rules->fill->get<Image>().fill_amount(); }

  Object* enemy = nullptr;
  Object* player = nullptr;
  carai* rules = nullptr;
};

TEST_F(PathCar, FourKnocksFromThePlayersBumpersWreckItOnceAndForAll) {
  for (int knock = 1; knock <= 4; ++knock) {
    ram();
    EXPECT_NEAR(bar(), 1 - 0.25f * float(knock), 1e-4f) << "knock " << knock;
    EXPECT_EQ(rules->ok, knock == 4);
  }
  EXPECT_EQ(state().enemy, 1);
  EXPECT_FALSE(rules->health->active());
  EXPECT_TRUE(rules->fire->active());
  EXPECT_TRUE(enemy->get<controllers::PathFollower>().is_paused());
  EXPECT_EQ(enemy->tag(), "Untagged");
  ram();
  EXPECT_EQ(state().enemy, 1) << "a wreck counts once";
  run_seconds(carai::removal_delay);
  EXPECT_FALSE(find("PathCar"));
}

TEST_F(PathCar, AKnockFromAnythingElseDoesNoHarm) {
  player->find_child("Bumpers")->set_tag("Untagged");
  ram();
  EXPECT_EQ(bar(), 1);
  EXPECT_EQ(state().enemy, 0);
}

}  // namespace
}  // namespace game
