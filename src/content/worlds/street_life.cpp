/*
 * Puts cars on a plan's traffic loops and pedestrians on its pavement loops, each following a
 * closed lane from a starting distance of its own. What is costly to show starts inactive and is
 * given to the DetailNearPlayer to watch, with a range for cars and one for pedestrians. Cars are
 * placed by looking at the vehicles registered so far, so what has been added before matters.
 */
#include "content/worlds/street_life.h"

#include "content/art/people.h"
#include "content/art/vehicles/vehicles.h"
#include "controllers/roads/lane.h"
#include "engine/animation/animation.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/scenery/spinners.h"
#include "game/scenery/traffic.h"

namespace content {
namespace {

using controllers::PathFollower;

constexpr float metres_per_car = 135, metres_per_pedestrian = 62;
constexpr float car_range = 140, pedestrian_range = 70;
constexpr int car_looks = 14, pedestrian_looks = 16;

/// Evenly along a closed path, give or take.
std::vector<float> spread_along(const controllers::Polyline& path, float spacing) {
  // A loop shorter than the spacing still gets one. At 500 m and a spacing of 135 there are 3,
  // with a step of 167 m.
  const int count = std::max(1, int(path.length() / spacing));
  const float step = path.length() / float(count), shift = chance().between(0, step * 0.5f);
  std::vector<float> distances;
  // Neighbours stay at least 0.55 steps apart, and the results rise in order. The last is at most
  // 0.05 steps short of the path's length, so none wraps round.
  for (int i = 0; i < count; ++i) distances.push_back(shift + step * (float(i) + chance().between(0, 0.45f)));
  return distances;
}

bool is_taken(Vec3 position) {
  const auto& vehicles = game::RightOfWay::all();
  return std::any_of(vehicles.begin(), vehicles.end(),
                     [&](auto* v) { return flat_distance(v->object().position(), position) < 24; });
}

bool waits_for_player() {
  const auto& vehicles = game::RightOfWay::all();
  return std::any_of(vehicles.begin(), vehicles.end(), [](auto* vehicle) { return vehicle->enabled(); });
}

Object& add_car(Object& parent, const std::vector<Vec3>& lane, float distance, game::DetailNearPlayer& details) {
  const VehicleChoice choice = VehicleChoice::car(chance().range(0, car_looks));
  const Vec3 size = vehicle_size(choice.kind);
  Object& car = parent.add_child("Traffic");
  car.add<PathFollower>(lane,
                        controllers::PathSettings{
                            .speed = 10, .looped = true, .start_distance = distance, .heading_span = size.z * 0.3f});
  car.add<game::GiveWay>(size.z / 2);

  Object& model = make_vehicle_model(car, choice);
  model.set_tag("TrafficCar");
  // The path moves the car, not forces.
  model.add<Rigidbody>().set_kinematic(true);
  model.add<BoxCollider>(size, y_axis * size.y / 2.f).friction = 0;
  for (Object* wheel : model.child("Wheels").children()) wheel->add<game::xxroatation>();
  // Only the model is switched off; the follower sits on the parent, so the car keeps its place in
  // the traffic while out of sight.
  model.set_active(false);
  details.watch(model, car_range);
  return car;
}

void add_traffic(Object& parent, const WorldPlan::Loop& loop, game::Player& player, game::DetailNearPlayer& details) {
  const std::vector<Vec3> lane = controllers::lane_round(loop, 2.5f, 7);
  const controllers::Polyline path(lane, true);
  std::vector<Object*> cars;
  for (const float distance : spread_along(path, metres_per_car)) {
    if (!is_taken(path.at(distance))) cars.push_back(&add_car(parent, lane, distance, details));
  }
  // A second pass, since a car's leader may be made after it. The distances rise, so the next in
  // the list is the next ahead, and the last follows the first: 0, 1, 2, then 0 again. A lone car
  // gets no leader, as it would be its own.
  for (size_t i = 0; i < cars.size(); ++i) {
    if (waits_for_player()) cars[i]->add<game::trafficdistance>().player = player.object();
    if (cars.size() > 1) cars[i]->get<game::GiveWay>().leader = cars[(i + 1) % cars.size()]->get<PathFollower>();
  }
}

void add_pedestrians(Object& parent, const WorldPlan::Loop& loop, game::Player& player,
                     game::DetailNearPlayer& details) {
  // Two files that pass each other.
  const std::vector<Vec3> clockwise = controllers::lane_round(loop, 6.5f, 5);
  // Reversing the loop swaps its sides, so the offset changes sign to stay on the same pavement,
  // 0.6 m from the other file.
  const std::vector<Vec3> anticlockwise = controllers::lane_round({loop.rbegin(), loop.rend()}, -7.1f, 5);
  for (const std::vector<Vec3>* walk : {&clockwise, &anticlockwise}) {
    // Two files share the pavement, so each gets half the people.
    for (const float distance : spread_along({*walk, true}, metres_per_pedestrian * 2)) {
      // Out of sight a pedestrian stands still, which nobody can tell.
      Object& pedestrian = parent.add_child("Pedestrian", controllers::point_along(*walk, distance));
      pedestrian.add<PathFollower>(*walk, controllers::PathSettings{.looped = true, .start_distance = distance});
      const int look = chance().range(0, pedestrian_looks);
      // Looks 0, 5, 10 and so on are children.
      Object& person = make_person(pedestrian, look % 5 == 0 ? PersonLook::child(look) : PersonLook::adult(look));
      person.get<Animation>().play("Walk");
      // Starts each at a point of its own in the walk, so that they do not step in time.
      person.get<Animation>().seek(chance().between(0, 1));
      person.add<game::StepAside>(player);
      pedestrian.set_active(false);
      details.watch(pedestrian, pedestrian_range);
    }
  }
}

}  // namespace

void add_street_life(Object& parent, const WorldPlan& plan, game::Player& player, game::DetailNearPlayer& details,
                     const std::vector<size_t>& quiet_loops) {
  Object& life = parent.add_child("StreetLife");
  for (size_t i = 0; i < plan.traffic_loops.size(); ++i) {
    if (std::find(quiet_loops.begin(), quiet_loops.end(), i) == quiet_loops.end())
      add_traffic(life, plan.traffic_loops[i], player, details);
  }
  // Quiet loops concern traffic alone; the pavements keep their pedestrians.
  for (const WorldPlan::Loop& loop : plan.pavement_loops) add_pedestrians(life, loop, player, details);
}

}  // namespace content
