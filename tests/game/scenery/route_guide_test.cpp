#include "game/scenery/route_guide.h"

#include "controllers/boat/boat.h"
#include "controllers/camera/follow_camera.h"
#include "controllers/car/car_controller.h"
#include "controllers/roads/lane.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/proving_ground.h"

namespace game {
namespace {

/// A road that runs round three sides of a square, and a goal across its open side: a car keeps to the road, and what
/// floats goes straight across.
class RouteOverWater : public controllers::ProvingGround {
 protected:
  RouteOverWater() {
    roads.add_way({{0, 0, 0}, {-80, 0, 0}, {-80, 0, 80}, {0, 0, 80}}, 8);
    goal.add<Goal>("Go across");
  }
  float route_length(Object& vehicle) {
    Object& camera = spawn("Camera");
    camera.add<Camera>();
    camera.add<controllers::FollowCamera>().target = vehicle;
    Player& player = spawn("Player").add<Player>();
    RouteGuide& guide = spawn("Guide").add<RouteGuide>(roads, player);
    guide.minimap =
        spawn("Map").add<controllers::Minimap>(nullptr, Rect{-100, -100, 200, 200}, controllers::MinimapSettings{});
    run_frames(3);
    const float length = controllers::length_of(guide.route());
    for (Object* object : {&camera, &player.object(), &guide.object()}) object->set_active(false);
    return length;
  }
  Object& vehicle(Vec3 at, bool floats) {
    Object& car = spawn("Car", at);
    car.add<Rigidbody>().mass = 1200;
    car.add<BoxCollider>(Vec3{1.8f, 1.2f, 4}, y_axis * 0.9f);
    car.add<controllers::CarController>();
    if (floats) car.add<controllers::Boat>(controllers::BoatSettings{.draught = 0.5f, .water_level = 2, .swell = 0});
    return car;
  }

  controllers::RoadGraph roads;
  Object& goal = spawn("Goal", {0, 0, 80});
};

TEST_F(RouteOverWater, ACarKeepsToTheRoadsAndACarAfloatGoesStraight) {
  EXPECT_GT(route_length(vehicle({0, 0, 0}, false)), 200);
  Object& afloat = vehicle({30, 1.6f, 0}, true);  // Its keel under the water at 2.
  EXPECT_LT(route_length(afloat), 100);
}

}  // namespace
}  // namespace game
