/*
 * Adds what moves on the farm: mills, cranes, yard machinery, animals, smoke, tractors and people.
 * Most props are a mesh under an anchor: the anchor fixes the place and heading in the world, and
 * a component from the game's scenery code moves the mesh in the anchor's own space. Heights on
 * land mostly come from on_ground, and those on the river from water_level. add_moving_props is
 * the entry point and passes one seeded random source through the herds, so their order decides
 * where the beasts stand.
 */
#include "content/art/amusements.h"
#include "content/art/farmyard.h"
#include "content/art/people.h"
#include "content/art/work_yards.h"
#include "content/worlds/farm/farm_sites.h"
#include "content/worlds/moving_props.h"
#include "content/worlds/scene_parts.h"
#include "controllers/paths/path_follower.h"
#include "controllers/roads/lane.h"
#include "engine/animation/animation.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/scenery/effects.h"
#include "game/scenery/movers.h"
#include "game/scenery/shuttles.h"
#include "game/scenery/spinners.h"
#include "game/scenery/street_life.h"

namespace content::farm {
namespace {

using namespace palette;

constexpr float prop_distance = 120, beast_distance = 90, landmark_distance = 0;

/// A mesh under an anchor, so that its component can move it about its own origin.
Object& add_prop(Object& root, std::string name, const Pose& pivot, MeshPtr mesh, float draw_distance = prop_distance) {
  return add_moving_prop(root, std::move(name), pivot, std::move(mesh), draw_distance);
}

// Takes the verge level back off land_height, which leaves the base ground plus the hills, the
// same surface that ground_mesh is made of.
Vec3 on_ground(Vec2 point) { return {point.x, land_height(point) - verge_level, point.y}; }

/// Beasts that graze as they wander: each walks a slow circle about a point of its field.
void add_herd(Object& root, const std::string& name, Rect field, int count, const MeshPtr& mesh, Vec2 radii,
              float speed, Random& random) {
  for (int i = 0; i < count; ++i) {
    const Vec2 centre{random.between(field.x + 8, field.max().x - 8), random.between(field.y + 8, field.max().y - 8)};
    const float radius = random.between(radii.x, radii.y);
    // The pivot turns level, so a beast keeps one height all the way round. Taking the lowest of
    // eight points on the circle, 45 degrees apart, means that on a slope it sinks a little on the
    // high side and does not float on the low one.
    float lowest = 1e9f;
    for (float angle = 0; angle < 360; angle += 45)
      lowest = std::min(
          lowest, on_ground(centre + Vec2{std::sin(glm::radians(angle)), std::cos(glm::radians(angle))} * radius).y);
    Object& pivot = root.add_child(name + " anchor", {centre.x, lowest, centre.y}, y_axis * random.between(0, 360));
    pivot.add<game::LoopRotateQib>().speed = speed * random.between(0.7f, 1.3f);
    // Set off from the pivot by the radius, the beast is carried round as the pivot turns.
    Object& beast = pivot.add_child(name, x_axis * radius);
    beast.add<MeshRenderer>(mesh).draw_distance = beast_distance;
  }
}

void add_animals(Object& root, Random& random) {
  const MeshPtr sheep = sheep_mesh();
  // Herds pick their fields by index, so reordering the fields table would move the sheep and cows
  // to other land.
  add_herd(root, "Sheep", fields[3].ground, 12, sheep, {2, 6}, 5, random);
  add_herd(root, "Cow", fields[2].ground, 4, cow_mesh(charcoal), {3, 7}, 3, random);
  add_herd(root, "Cow", fields[2].ground, 3, cow_mesh(wood.shaded(0.7f)), {3, 7}, 3, random);
  const MeshPtr hens[] = {hen_mesh(wood.shaded(1.1f)), hen_mesh(white), hen_mesh(charcoal)};
  for (const Rect yard : {Rect{-146, 8, 22, 14}, Rect{-170, 162, 20, 12}, Rect{-86, -114, 20, 12}}) {
    // One hen to a call, so that the colours can alternate: five hens take meshes 0, 1, 2, 0, 1.
    for (int i = 0; i < 5; ++i) add_herd(root, "Hen", yard, 1, hens[i % 3], {0.8f, 2}, 35, random);
  }
}

/// Tractors go round the fields that traffic leaves alone, in the same lanes as it would.
void add_tractors(Object& root) {
  const std::pair<Rect, Color> rounds[] = {
      {{-200, -120, 100, 220}, red}, {{20, -120, 110, 160}, green}, {{130, -120, 70, 160}, blue}};
  for (const auto& [land, paint] : rounds) {
    std::vector<Vec3> corners;
    // The corners go round in order; any other order would send the tractor across the field.
    for (const Vec2 corner : {land.min(), Vec2{land.x, land.max().y}, land.max(), Vec2{land.max().x, land.y}})
      corners.push_back(on_ground(corner));
    std::vector<Vec3> loop;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec3 from = corners[i], to = corners[(i + 1) % corners.size()];
      // Sides are cut into steps of at most 20 so that the path follows the rise and fall of the
      // land between corners. A side of 110 gives 5.5, rounded up to 6 steps of about 18.3. The
      // far corner is left out because the next side starts with it.
      const int steps = int(std::ceil(flat_distance(from, to) / 20));
      for (int step = 0; step < steps; ++step)
        loop.push_back(on_ground(on_map(glm::mix(from, to, float(step) / float(steps)))));
    }
    const std::vector<Vec3> lane = controllers::lane_round(loop, 2.5f, 7);
    Object& tractor = root.add_child("Tractor");
    tractor.add<controllers::PathFollower>(
        lane,
        controllers::PathSettings{.speed = 5, .looped = true, .start_distance = land.width, .heading_span = 1.2f});
    tractor.add<game::GiveWay>(tractor_size.z / 2);
    Object& model = tractor.add_child("Model");
    model.add<MeshRenderer>(tractor_mesh(paint)).draw_distance = 160;
    model.set_tag("TrafficCar");
    // Kinematic, because the path moves the tractor and physics must not push it about. The
    // collider is raised by half its height, since the box is centred while the model stands on
    // its origin.
    model.add<Rigidbody>().set_kinematic(true);
    model.add<BoxCollider>(tractor_size, y_axis * tractor_size.y / 2.f).friction = 0;
  }
}

Object& add_figure(Object& parent, const std::string& name, Vec3 position, float heading, int look) {
  Object& figure = parent.add_child(name, position, y_axis * heading);
  make_person(figure, PersonLook::adult(look)).get<Animation>().play("Walk");
  return figure;
}

/// Farmers about their yards, and a walker who crosses the river when the day's job calls for one.
void add_people(Object& root) {
  // The last walks the quarry's floor below its face, clear of the heaps and of the crusher's hopper by the gate.
  const Rect rounds[] = {{-146, 12, 16, 30}, {-168, 164, 36, 20}, {-84, -112, 24, 22}, {-184, -180, 14, 18}};
  // Raised by 5 before each use, so the four farmers get looks 8, 13, 18 and 23.
  int look = 3;
  for (const Rect round : rounds) {
    std::vector<Vec3> path;
    for (const Vec2 corner : {round.min(), Vec2{round.x, round.max().y}, round.max(), Vec2{round.max().x, round.y}})
      path.push_back(on_ground(corner));
    Object& farmer = add_figure(root, "Farmer", path.front(), 0, look += 5);
    farmer.add<controllers::PathFollower>(path, controllers::PathSettings{.speed = 1.3f, .looped = true});
  }
  // Along the verge of the lane that crosses the river at x = -100, northwards from the sheep field.
  Object& anchor = root.add_child("Walker anchor", {-105.5f, 0, -560}, Vec3{0});
  // Positions here are local to the anchor: -560 + 460 puts the walker at z = -100, and the lady 2
  // behind at -102.
  Object& walker = add_figure(anchor, "Walker", {0, 0, 460}, 0, 11);
  Object& lady = add_figure(anchor, "Lady", {0.8f, 0, 458}, 0, 14);
  // Both figures must exist before this, as each one's component refers to the other. The lady
  // starts switched off, so only the walker is there at first.
  walker.add<game::walk>().lady = lady;
  lady.set_active(false);
  lady.add<game::walk>().lady = walker;
}

void add_mills(Object& root) {
  add_prop(root, "Sails", site::windmill.moved(windmill_hub), rotor(4, 10, 2.2f, white, cream), landmark_distance)
      .add<game::zroatation3>();
  // The sack hoist goes up and down the tower's side.
  Object& sack_prop = add_prop(root, "Sack", site::windmill.moved({2.7f, 0, 0.6f}), sack());
  // The height is measured from the anchor at the tower's foot, not from the world's zero.
  at_local(sack_prop, y_axis * 9.12f).add<game::loopro>();
  // The water wheel turns in the river behind its mill.
  const Vec3 wheel{site::water_mill.position.x + 4, water_level + 1.2f, river_centre(-21) + river_half_width - 1};
  // The wheel's x follows the mill, but its z is worked out from the river at x = -21, so moving
  // the mill means changing that number too.
  add_prop(root, "Water wheel", {wheel, east}, water_wheel(2.4f)).add<game::looproat>();
}

void add_works(Object& root) {
  // The tower cranes turn their jibs, and a trolley runs along one of them.
  Object& jib = add_prop(root, "Jib", site::crane.moved(y_axis * crane_jib_height), crane_jib(red), landmark_distance);
  // The two jibs turn opposite ways, 6 here and -5 for the crane on the building site.
  jib.add<game::LoopRotateQib>().speed = 6;
  // A child of the jib, so it swings round with it while it runs along. The anchor's quarter turn
  // sets the direction that the trolley's own axes point in.
  Object& trolley = jib.add_child("Trolley anchor", {0, -0.1f, 12}, {0, 90, 0}).add_child("Trolley");
  MeshKit kit;
  kit.box({0, -0.2f, 0}, {1.2f, 0.4f, 1.2f}, charcoal);
  trolley.add<MeshRenderer>(kit.finish()).draw_distance = prop_distance;
  trolley.add<game::FinishMove>();
  add_prop(root, "Jib", site::building_crane.moved(y_axis * crane_jib_height), crane_jib(yellow), landmark_distance)
      .add<game::LoopRotateQib>()
      .speed = -5;
  for (const Pose& crane : {site::crane, site::building_crane})
    add_beacon(root, crane.position + y_axis * (crane_jib_height + 3.6f), red, 1.5f);

  // A pile driver on the building site, and the stamp of the quarry's crusher beside the hopper.
  kit.block(Vec3{0}, {0.9f, 1.2f, 0.9f}, charcoal);
  // One mesh serves as both the pile hammer and the crusher's stamp. The kit is used again after
  // finish() here and for the bucket, which counts on finish() leaving it empty.
  const MeshPtr hammer = kit.finish();
  MeshKit rig;
  rig.block(Vec3{0}, {2.4f, 0.4f, 2.4f}, yellow);
  for (const float x : {-0.7f, 0.7f}) rig.rod({x, 0.4f, -0.6f}, {x, 6.5f, -0.6f}, 0.1f, yellow, 4);
  rig.box({0, 6.5f, -0.6f}, {1.8f, 0.3f, 0.4f}, yellow);
  // The pile itself, with its top at 0.4 + 1.6 = 2.
  rig.lathe({0, 0.4f, 0}, {{0.35f, 0}, {0.35f, 1.6f}}, rock, 6);
  const Vec3 driver = on_ground({100, -142});
  add_prop(root, "Pile rig", {driver, 0}, rig.finish());
  // The hammer starts with its foot at 3.5 - 1.4 = 2.1, just clear of the pile's top at 2.
  // Changing the pile's height means changing this offset.
  at_local(add_prop(root, "Pile hammer", {driver + y_axis * 3.5f, 0}, hammer), y_axis * -1.4f).add<game::jack>();
  const Pose hopper_at = rock_hopper.moved(z_axis * 9.f);
  at_local(add_prop(root, "Crusher stamp", hopper_at.moved({0, 4.1f, 0}), hammer), y_axis * -1.25f).add<game::jack1>();
  // Buckets rise up the hopper's elevator, one after another.
  kit.block(Vec3{0}, {0.7f, 0.45f, 0.5f}, orange);
  add_prop(root, "Bucket", hopper_at.moved({-2.4f, 1.2f, 0}), kit.finish()).add<game::looproat1>();
}

void add_farmyard_things(Object& root) {
  // The feed bin at Hill Farm opens its lids one after the other.
  Object& bin = add_prop(root, "Feed bin", site::hill_barn.moved({9, 0, 6}), [] {
    MeshKit kit;
    kit.block(Vec3{0}, {2.2f, 1, 1}, green.shaded(0.8f));
    return kit.finish();
  }());
  bin.add<game::animation_drop_garbage>();
  for (const auto& [name, x] : {std::pair{"dhakan1", -0.55f}, {"dhakan2", 0.55f}}) {
    Object& lid = bin.add_child(name, {x, 1, -0.5f});
    MeshKit kit;
    // The lid's mesh begins at its own origin and reaches forward by 1. That origin sits on the
    // bin's top back edge, so a turn about it opens the lid as on a hinge.
    kit.box({0, 0, 0.5f}, {1.05f, 0.08f, 1}, green);
    lid.add<MeshRenderer>(kit.finish()).draw_distance = prop_distance;
  }
  // A churn goes onto the cart at Brook Farm, and a pail onto the well there.
  MeshKit cart;
  cart.box({0, 0.8f, 0}, {2, 0.15f, 3.4f}, wood);
  // Wheels are short, thick rods of radius 0.5 with their middle at 0.5, so they just touch the
  // ground.
  for (const float side : {-1.f, 1.f})
    cart.rod({side * 1.1f, 0.5f, 0}, {side * 1.2f, 0.5f, 0}, 0.5f, wood.shaded(0.7f), 10);
  const Pose cart_at{on_ground({-117, 26}), 30};
  add_prop(root, "Cart", cart_at, cart.finish());
  MeshKit churn;
  churn.lathe(Vec3{0}, {{0.22f, 0}, {0.22f, 0.5f}, {0.12f, 0.62f}, {0.12f, 0.72f}}, steel, 8, MeshKit::Surface::smooth);
  // The cart's bed is 0.15 thick about 0.8, so its top is at 0.875; the anchor at 0.88 marks the
  // churn's place on it.
  Object& milk = add_prop(root, "Churn", cart_at.moved(y_axis * 0.88f), churn.finish());
  // The churn starts off the cart: 2.46 to the side is well past the wheels, which end at 1.2.
  at_local(milk, {2.46f, -0.452f, 1.514f}).add<game::downpos>();
  MeshKit well;
  // The outline climbs the outside, crosses the rim and goes down the inside, which makes the well
  // hollow.
  well.lathe(Vec3{0}, {{0.9f, 0}, {0.9f, 0.8f}, {0.7f, 0.8f}, {0.7f, 0.1f}}, blend(sand, rock, 0.45f), 10);
  for (const float x : {-0.8f, 0.8f}) well.rod({x, 0.8f, 0}, {x, 2.2f, 0}, 0.06f, wood, 4);
  well.rod({-0.85f, 2.1f, 0}, {0.85f, 2.1f, 0}, 0.06f, wood, 4);
  const Pose well_at{on_ground({-108, 44}), 0};
  add_prop(root, "Well", well_at, well.finish());
  MeshKit pail;
  pail.lathe(Vec3{0}, {{0.14f, 0}, {0.18f, 0.25f}}, steel, 7);
  at_local(add_prop(root, "Pail", well_at.moved(y_axis * 1.9f), pail.finish()), {0.0082f, -0.154f, 0.71f})
      .add<game::padelpos>();

  // The farm dogs run out to the fields.
  MeshKit dog;
  dog.box({0, 0.42f, 0}, {0.3f, 0.3f, 0.75f}, charcoal, 0.05f);
  dog.box({0, 0.62f, 0.42f}, {0.24f, 0.24f, 0.3f}, white);
  for (const float x : {-0.1f, 0.1f}) {
    // The legs end at 0.32, a little inside the body, whose underside is at 0.27, so no gap shows.
    for (const float z : {-0.28f, 0.28f}) dog.rod({x, 0, z}, {x, 0.32f, z}, 0.04f, charcoal, 3);
  }
  const MeshPtr dog_mesh = dog.finish();
  at_local(add_prop(root, "Dog", {on_ground({-150, 168}), 180}, dog_mesh), y_axis * 1.93f).add<game::dogmove>();
  Object& running = at_local(add_prop(root, "Dog", {on_ground({-96, -66}), 180}, dog_mesh), y_axis * 0.07f);
  auto& run = running.add<game::dogdown>();
  run.dog = spare("Dog");
  run.dog1 = spare("Dog");

  // A pumpkin swells out of its patch.
  MeshKit pumpkin;
  pumpkin.ball({0, 0.35f, 0}, {0.7f, 0.5f, 0.7f}, orange, 8, MeshKit::Surface::faceted);
  // Starts 0.3 lower than its place on the ground, partly buried.
  at_local(add_prop(root, "Pumpkin", {on_ground({150, 30}), 0}, pumpkin.finish()), y_axis * -0.3f).add<game::updown>();

  // Ducks and a moored boat bob on the river.
  MeshKit duck;
  duck.ball({0, 0.1f, 0}, {0.16f, 0.12f, 0.26f}, white, 6);
  duck.ball({0, 0.28f, 0.18f}, Vec3{0.09f}, green.shaded(0.7f), 5);
  duck.box({0, 0.26f, 0.3f}, {0.05f, 0.03f, 0.08f}, orange);
  const MeshPtr duck_mesh = duck.finish();
  for (const float x : {-160.f, -60.f, 60.f, 170.f}) {
    // The heading comes from x, so the ducks do not all face one way: -160 gives -480, the same as
    // 240, and 170 gives 510, the same as 150.
    const Pose on_water{{x, water_level, river_centre(x) + 2}, x * 3};
    at_local(add_prop(root, "Duck", on_water, duck_mesh, beast_distance), y_axis * -0.35f).add<game::moneybox>();
  }
  // Shares the ducks' component and offset, but lies on the other side of the river's middle, 4
  // out to their 2.
  at_local(add_prop(root, "Boat", {{80, water_level, river_centre(80) - 4}, 80}, sailing_boat(red), 200),
           y_axis * -0.35f)
      .add<game::moneybox>();
}

void add_smoke(Object& root) {
  for (const Pose& house : {site::brook_house, site::hill_house, site::meadow_house}) {
    // The offset goes through the house's heading, so the smoke stays at the same corner of the
    // roof however the house is turned. At 1.5 puffs a second, each lasting 6, about 9 hang in the
    // air; a puff climbs 1.4 * 6 = 8.4 and drifts 2.4 + 3.6 = 6 sideways.
    root.add_child("Smoke", Pose{on_ground(on_map(house.position)), house.heading}.point({3.8f, 9, -4.5f}))
        .add<ParticleSystem>(ParticleSettings{.rate = 1.5f,
                                              .lifetime = 6,
                                              .velocity = {0.4f, 1.4f, 0},
                                              .acceleration = {0.2f, 0, 0},
                                              .start_size = 1,
                                              .end_size = 4,
                                              .start_color = white.with_alpha(0.7f)});
  }
}

}  // namespace

void add_moving_props(Object& root) {
  // A fixed seed gives the same draws on each run. Only the animals use it, so the other props can
  // be reordered without moving a beast.
  Random random{11};
  Object& props = root.add_child("Moving props");
  add_mills(props);
  add_works(props);
  add_farmyard_things(props);
  add_animals(props, random);
  add_smoke(root);
  Object& traffic = root.add_child("Farm traffic");
  add_tractors(traffic);
  add_people(traffic);
}

}  // namespace content::farm
