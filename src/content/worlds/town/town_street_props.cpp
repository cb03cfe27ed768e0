#include "content/art/amusements.h"
#include "content/art/people.h"
#include "content/art/vehicles/vehicles.h"
#include "content/worlds/moving_props.h"
#include "content/worlds/scene_parts.h"
#include "content/worlds/town/town_sites.h"
#include "controllers/paths/navigation_agent.h"
#include "controllers/paths/path_follower.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/font.h"
#include "game/scenery/effects.h"
#include "game/scenery/movers.h"
#include "game/scenery/props.h"
#include "game/scenery/spinners.h"
#include "game/scenery/traffic.h"

namespace content::town {
namespace {

using namespace palette;

/// A tyre whose axle runs along X.
void tyre(MeshKit& kit, Vec3 centre, float radius, float width, Paint rubber, Paint rim) {
  kit.rod(centre - x_axis * (width / 2), centre + x_axis * (width / 2), radius, rubber, 14);
  kit.begin_part();
  kit.rod(centre - x_axis * (width / 2 + 0.02f), centre + x_axis * (width / 2 + 0.02f), radius * 0.55f, rim, 10);
}

/// The land train runs along the promenade between its two sheds, from `train_from` to `train_to` on X. Its loop
/// starts again from the first shed, so that it is always seen driving out of one and into the other.
constexpr float train_z = site::land_train.z, train_from = site::land_train.from_x, train_to = site::land_train.to_x,
                train_length = site::land_train.length;
constexpr float shed_width = 3.2f, shed_height = 3.2f;

void shed(Model& model, float from_x, float to_x, bool open_to_east) {
  MeshKit& kit = model.body;
  const float middle = (from_x + to_x) / 2, length = to_x - from_x;
  for (const float side : {-1.f, 1.f})
    kit.block({middle, 0, train_z + side * (shed_width / 2 - 0.1f)}, {length, shed_height, 0.2f}, cream);
  kit.block({open_to_east ? from_x + 0.1f : to_x - 0.1f, 0, train_z}, {0.2f, shed_height, shed_width}, cream);
  kit.box({middle, shed_height + 0.1f, train_z}, {length + 0.4f, 0.2f, shed_width + 0.5f}, red, 0.05f);
  model.signboard(U"LAND TRAIN", {middle, 2, train_z + shed_width / 2}, {5, 0.8f}, teal, white);
  const float door = open_to_east ? to_x : from_x;
  for (const float side : {-1.f, 1.f})
    kit.box({door, shed_height / 2, train_z + side * (shed_width / 2 - 0.1f)}, {0.3f, shed_height, 0.35f}, red);
}

MeshPtr land_train_body() {
  MeshKit kit;
  kit.box({0, 0.95f, -1.6f}, {1.5f, 1.1f, 3}, green, 0.15f);
  kit.box({0, 1.85f, -2.5f}, {1.45f, 0.9f, 1.2f}, cream, 0.08f);
  kit.box({0, 2.35f, -2.5f}, {1.6f, 0.12f, 1.4f}, red);
  kit.rod({0, 1.5f, -0.6f}, {0, 2.4f, -0.6f}, 0.16f, charcoal, 8);
  kit.lathe({0, 2.4f, -0.6f}, {{0.16f, 0}, {0.28f, 0.25f}}, red, 8);
  for (const float x : {-0.45f, 0.45f}) kit.ball({x, 0.85f, -0.08f}, Vec3{0.12f}, glowing(lamplight), 6);
  for (int coach = 0; coach < 2; ++coach) {
    const float z = -5.6f - 4.6f * float(coach);
    kit.box({0, 0.6f, z}, {1.6f, 0.7f, 4}, yellow, 0.1f);
    kit.box({0, 1.1f, z}, {1.4f, 0.3f, 3.6f}, blue);
    for (const float x : {-0.75f, 0.75f}) {
      for (const float dz : {-1.9f, 1.9f}) kit.rod({x, 0.95f, z + dz}, {x, 2.2f, z + dz}, 0.05f, white, 4);
    }
    kit.box({0, 2.25f, z}, {1.75f, 0.12f, 4.2f}, coach ? white : red, 0.04f);
    kit.rod({0, 0.45f, z + 2}, {0, 0.45f, z + 2.6f}, 0.06f, charcoal, 4);
  }
  return kit.finish();
}

void add_land_train(Object& root, Model& fixtures) {
  shed(fixtures, train_from - train_length - 1.6f, train_from + 0.5f, true);
  shed(fixtures, train_to - train_length - 1.6f, train_to + 1.5f, false);

  // The road loop finds the train by its name, which the truck mission's vehicle also has: that mission belongs to the
  // Farm, and no Town level may bring one. The local Z that the loop drives to is fixed, so the anchor is put where the
  // loop's start is the first shed.
  Object& train = add_prop(root, "Model_Truck", {{train_from, 0, train_z}, east}, land_train_body());
  at_local(train, z_axis * (game::CYCLEMOVE::to_z - (train_to - train_from)));
  root.add<game::CYCLEMOVE>();
  MeshKit wheels;
  for (const float x : {-0.72f, 0.72f}) wheels.rod({x - 0.1f, 0, 0}, {x + 0.1f, 0, 0}, 0.38f, charcoal, 10);
  const MeshPtr axle = wheels.finish();
  for (const float z : {-0.8f, -2.4f}) {
    Object& wheel = train.add_child("Wheels", {0, 0.38f, z});
    wheel.add<MeshRenderer>(axle).draw_distance = 80;
    wheel.add<game::TyreRotation>();
  }

  // The barrier at the first shed's door lifts once to let the train out, and the cones before it are cleared.
  const float gate_x = train_from + 2.5f;
  fixtures.body.block({gate_x, 0, train_z - 2.1f}, {0.3f, 1.1f, 0.3f}, red);
  MeshKit arm;
  arm.box({0, 0, 1.7f}, {0.12f, 0.12f, 3.6f}, white);
  for (const float z : {0.9f, 2.5f}) arm.box({0, 0, z}, {0.13f, 0.13f, 0.5f}, red);
  auto& lift = add_prop(root, "Barrier", {{gate_x, 1, train_z - 2.1f}, 0}, arm.finish()).add<game::moveTOO>();
  lift.axis = std::string(1, 'x');
  lift.value = -80;
  lift.ThatValueTime = 1.5f;
  lift.delay = 0.5f;
  MeshKit cone;
  cone.lathe(Vec3{0}, {{0.22f, 0}, {0.04f, 0.6f}}, orange, 8);
  cone.lathe(y_axis * 0.25f, {{0.16f, 0}, {0.1f, 0.15f}}, white, 8);
  const MeshPtr cone_mesh = cone.finish();
  Object& cones = root.add_child("Cones");
  auto& clear = cones.add<game::ok>();
  for (int i = 0; i < 5; ++i) {
    Object& one = cones.add_child("Cone", {gate_x + 0.8f, 0, train_z - 1.2f + 0.6f * float(i)});
    one.add<MeshRenderer>(cone_mesh).draw_distance = 60;
    clear.trye.append(one);
  }
  cones.add<OnStart>(Action{clear, &game::ok::end}, 1.5f);

  // The station's round sign turns to whoever looks at it, and its flag is run up the pole again and again.
  Model sign;
  sign.body.rod({0, 0, -0.04f}, {0, 0, 0.04f}, 0.75f, white, 16);
  sign.body.rod({0, 0, -0.05f}, {0, 0, 0.05f}, 0.65f, teal, 16);
  {
    // The sign shows the camera the side that the camera's own forward points away from.
    const auto back = sign.letters.at(Vec3{0}, y_axis * 180.f);
    sign.write(U"\ue570", z_axis * 0.06f, 0.9f, 0.9f, glowing(white));
  }
  const float sign_x = train_from - train_length / 2;
  fixtures.body.rod({sign_x, shed_height + 0.2f, train_z}, {sign_x, shed_height + 1.4f, train_z}, 0.06f, slate, 5);
  Object& round = add_prop(root, "Station sign", {{sign_x, shed_height + 2.1f, train_z}, 0}, sign.body.finish());
  round.add<MeshRenderer>(sign.letters.finish(), Material{.texture = font::atlas(), .shading = Shading::lettering})
      .draw_distance = prop_distance;
  round.add<game::BillBoard>();
  const Vec3 pole{train_to - train_length / 2, shed_height + 0.2f, train_z};
  fixtures.body.rod(pole, pole + y_axis * 5.4f, 0.05f, white, 5);
  MeshKit flag;
  flag.box({0, -0.4f, -0.6f}, {0.03f, 0.8f, 1.2f}, red);
  flag.box({0, -0.4f, -0.6f}, {0.035f, 0.25f, 1.2f}, white);
  at_local(add_prop(root, "Flag", {pole + y_axis * 0.9f, east}, flag.finish()), Vec3{0}).add<game::moob>();
}

MeshPtr speedboat(Color paint) {
  MeshKit kit;
  kit.extrude({{-2.4f, 0.1f}, {2.1f, 0}, {2.9f, 0.8f}, {-2.5f, 0.8f}}, 2.1f, white);
  kit.box({0, 0.55f, 2.8f}, {0.9f, 0.5f, 0.9f}, white, 0.2f);
  kit.box({0, 0.85f, 0.3f}, {2.2f, 0.06f, 4.6f}, paint);
  kit.box({0, 1.2f, 0.6f}, {1.6f, 0.5f, 0.08f}, glossy(steel));
  return kit.finish();
}

void add_boats(Object& root) {
  // A speedboat races the length of the lake, and the pleasure launch crosses it more slowly, both far out.
  Object& racer = add_prop(root, "Car_6", {{-230, lake_level - 0.3f, -335}, east}, speedboat(white), 260);
  at_local(racer, Vec3{0}).add<game::randomize_color>().array = {{.tint = red}, {.tint = orange}, {.tint = yellow}};
  root.add<game::carsmove1>();
  MeshKit launch;
  launch.extrude({{-3.6f, 0.1f}, {3.4f, 0}, {4.3f, 1}, {-3.8f, 1}}, 2.8f, blue);
  launch.box({0, 1.6f, -0.5f}, {2.2f, 1.2f, 4}, cream, 0.1f);
  launch.box({0, 2.3f, -0.5f}, {2.6f, 0.1f, 4.6f}, red);
  at_local(add_prop(root, "Car_7", {{-105, lake_level - 0.4f, -300}, east}, launch.finish(), 260), Vec3{0});
  root.add<game::carmove2>();
}

void add_motor_works(Object& root, Model& fixtures) {
  // A tyre turns high on the Motor Works' sign, its hub lit in a new colour every second.
  constexpr float post_x = 42, front = -100.5f;
  fixtures.body.rod({post_x, 0, front}, {post_x, 4.6f, front}, 0.12f, slate, 6);
  fixtures.signboard(U"TYRES", {post_x, 4.15f, front + 0.12f}, {1.9f, 0.6f}, red, white);
  MeshKit sign_tyre;
  tyre(sign_tyre, Vec3{0}, 1.1f, 0.5f, charcoal, steel);
  Object& big = add_prop(root, "Sign tyre", {{post_x, 5.75f, front}, 0}, sign_tyre.finish());
  big.get<MeshRenderer>().materials = {Material{}, Material{.shading = Shading::unlit}};
  big.add<game::MOVETRYE>();
  auto& hub = big.add<game::randomize_by_num>();
  hub.no = 1;
  for (const Color color : {red, yellow, teal, white}) hub.array.push_back({.tint = color, .shading = Shading::unlit});

  // A wheel spins on the balancing machine before the workshop's door.
  const Vec3 balancer{58, 0, front};
  fixtures.body.box(balancer + y_axis * 0.5f, {0.8f, 1, 0.6f}, red, 0.05f);
  fixtures.body.rod(balancer + Vec3{0.4f, 0.8f, 0}, balancer + Vec3{0.7f, 0.8f, 0}, 0.06f, steel, 5);
  MeshKit wheel;
  tyre(wheel, Vec3{0}, 0.33f, 0.22f, charcoal, steel);
  Object& spun = add_prop(root, "Balanced wheel", {balancer + Vec3{0.82f, 0.8f, 0}, 0}, wheel.finish());
  spun.add<game::cartrye>();
  spun.add<game::boas>().part = spun.add_child("Balance check");

  // The car for sale at the kerb is shown in each of its trims in turn.
  auto& trims = root.add_child("Car for sale").add<game::carbody>();
  const VehicleChoice choices[] = {{.kind = VehicleKind::hatchback, .paint = red},
                                   {.kind = VehicleKind::hatchback, .paint = blue},
                                   {.kind = VehicleKind::hatchback, .paint = yellow}};
  for (const VehicleChoice& choice : choices) {
    MeshKit car;
    add_parked_vehicle(car, choice);
    Object& body = add_prop(trims.object(), "Body", {{68, 0, front - 0.2f}, east}, car.finish());
    body.parent()->set_active(trims.cars.size() == 0);
    trims.cars.append(*body.parent());
  }

  // The yard gate between the timber yard and the works stands shut, until the tyres stacked against it push it.
  MeshKit leaf;
  leaf.box({2.75f, 0.85f, 0}, {5.5f, 0.1f, 0.08f}, white);
  leaf.box({2.75f, 0.2f, 0}, {5.5f, 0.1f, 0.08f}, white);
  for (float x = 0.1f; x < 5.6f; x += 0.9f) leaf.box({x, 0.5f, 0}, {0.08f, 0.9f, 0.08f}, white);
  fixtures.body.block({39.3f, 0, -103}, {0.3f, 1.2f, 0.3f}, slate);
  Object& gate = add_prop(root, "Yard gate", {{39.5f, 0, -103}, 0}, leaf.finish());
  gate.add<BoxCollider>(Vec3{5.5f, 1, 0.12f}, Vec3{2.75f, 0.5f, 0});
  gate.add<game::collisionmove>();
  MeshKit stack;
  for (int i = 0; i < 2; ++i) {
    const auto lying = stack.at({0, 0.13f + 0.26f * float(i), 0}, {0, 0, 90});
    tyre(stack, Vec3{0}, 0.34f, 0.24f, charcoal, charcoal);
  }
  // Set a centimetre into the gate, so that they touch it from the first step.
  Object& tyres = root.add_child("Tyres", {43.2f, 0.02f, -103 + 0.06f + 0.33f});
  tyres.add<MeshRenderer>(stack.finish()).draw_distance = prop_distance;
  tyres.add<BoxCollider>(Vec3{0.68f, 0.52f, 0.68f}, y_axis * 0.26f);
  tyres.add<Rigidbody>().mass = 20;
  tyres.set_tag("win");
}

/// A rocket goes up from its tube on the promenade, again and again.
void add_firework(Object& root, Model& fixtures) {
  const Vec3 tube{-62, 0, train_z};
  fixtures.body.rod(tube, tube + y_axis * 1.4f, 0.22f, purple, 8);
  fixtures.body.lathe(tube, {{0.45f, 0}, {0.3f, 0.3f}}, slate, 8);
  MeshKit rocket;
  rocket.rod({0, 0, 0}, {0, 0.8f, 0}, 0.1f, glowing(yellow), 6);
  rocket.lathe({0, 0.8f, 0}, {{0.12f, 0}, {0, 0.3f}}, glowing(red), 6);
  rocket.rod({0, -0.9f, 0}, {0, 0, 0}, 0.02f, wood, 3);
  at_local(add_prop(root, "Rocket", {tube + y_axis * 0.6f, 0}, rocket.finish()), Vec3{0}).add<game::move12>();
}

/// A dog on the park's paths keeps up with the lady who walks it, and a puppy runs after the dog.
void add_dog_walk(Object& root) {
  const Vec2 round[] = {{-122, 0}, {-128, 40},  {-150, 58},  {-172, 40},
                        {-180, 0}, {-172, -40}, {-150, -58}, {-128, -40}};
  std::vector<Vec3> path;
  for (const Vec2 point : round) path.push_back({point.x, verge_level, point.y});
  Object& lady = root.add_child("Dog walker", path.front());
  make_person(lady, PersonLook::adult(6)).get<Animation>().play("Walk");
  lady.add<controllers::PathFollower>(path, controllers::PathSettings{.speed = 1.2f, .looped = true});
  MeshKit kit;
  kit.box({0, 0.32f, 0}, {0.24f, 0.24f, 0.6f}, wood, 0.05f);
  kit.box({0, 0.5f, 0.34f}, {0.2f, 0.2f, 0.24f}, wood.shaded(0.8f));
  for (const float x : {-0.08f, 0.08f}) {
    for (const float z : {-0.22f, 0.22f}) kit.rod({x, 0, z}, {x, 0.24f, z}, 0.035f, wood.shaded(0.7f), 3);
  }
  const MeshPtr dog_mesh = kit.finish();
  const controllers::NavigationSettings trot{
      .speed = 1.6f, .stopping_distance = 1.5f, .traveller = {.turning_radius = 2, .uses_footpaths = true}};
  Object& dog = root.add_child("Dog", path.back());
  dog.add<MeshRenderer>(dog_mesh).draw_distance = 70;
  dog.add<controllers::NavigationAgent>(plan().roads, trot);
  auto& heel = root.add<game::followcar>();
  heel.car = dog;
  heel.truck = lady;
  Object& puppy = root.add_child("Puppy", path[path.size() - 2]);
  puppy.set_local_scale(Vec3{0.7f});
  puppy.add<MeshRenderer>(dog_mesh).draw_distance = 60;
  puppy.add<controllers::NavigationAgent>(plan().roads, trot);
  puppy.add<game::finding>().target = dog;
}

/// Pigeons peck about the square; a vehicle that drives into a flock sends it off.
void add_pigeons(Object& root) {
  MeshKit kit;
  Random random{5};
  for (int i = 0; i < 7; ++i) {
    const Vec3 at{random.between(-1.4f, 1.4f), 0, random.between(-1.4f, 1.4f)};
    const auto frame = kit.at(at, y_axis * random.between(0, 360));
    kit.ball({0, 0.12f, 0}, {0.09f, 0.08f, 0.16f}, rock.shaded(0.9f), 5);
    kit.ball({0, 0.22f, 0.12f}, Vec3{0.06f}, slate, 5);
    kit.box({0, 0.21f, 0.19f}, {0.02f, 0.02f, 0.04f}, orange);
  }
  const MeshPtr flock = kit.finish();
  for (const Vec2 spot : {Vec2{-44, 18}, Vec2{-24, 40}, Vec2{-20, 16}}) {
    Object& pigeons = root.add_child("Pigeons", {spot.x, verge_level, spot.y});
    pigeons.add<MeshRenderer>(flock).draw_distance = 50;
    add_trigger<BoxCollider>(pigeons, Vec3{3.2f, 1.2f, 3.2f}, y_axis * 0.6f);
    pigeons.set_tag("tavrin");
  }
}

}  // namespace

void add_street_props(Object& root) {
  Object& props = root.add_child("Street props");
  Model fixtures;
  add_land_train(props, fixtures);
  add_boats(props);
  add_motor_works(props, fixtures);
  add_firework(props, fixtures);
  add_dog_walk(props);
  add_pigeons(props);
  Object& fixed = props.add_child("Fixtures");
  fixed.add<MeshRenderer>(fixtures.body.finish()).draw_distance = 220;
  fixed.add<MeshRenderer>(fixtures.letters.finish(), Material{.texture = font::atlas(), .shading = Shading::lettering})
      .draw_distance = 120;
}

}  // namespace content::town
