#include "content/art/vehicles/boats.h"

#include "content/art/people.h"
#include "content/art/vehicles/fittings.h"
#include "content/art/vehicles/models.h"
#include "content/sounds/sounds.h"
#include "controllers/boat/boat_effects.h"
#include "controllers/camera/follow_camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using namespace controllers;
using namespace fittings;

/// A cross-section of a hull: how wide it is at the gunwale, and how high its keel, chine and gunwale stand.
struct Station {
  float z, half_beam, keel, chine, gunwale;
};

/// Four corners as one face, whichever way round they are given, facing away from `inside`.
void panel(MeshKit& kit, Vec3 inside, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint) {
  const Vec3 centre = (a + b + c + d) / 4.f;
  if (glm::dot(glm::cross(b - a, c - a), centre - inside) < 0) std::swap(b, d);
  kit.face({a, b, c, d}, paint);
}

/// A hard-chined hull from its stations, stern first: the bottom in `bottom`, the sides in `topsides`, with a stripe
/// along the waterline and an open deck at the gunwale, and a transom across the stern.
void hull(MeshKit& kit, const std::vector<Station>& stations, Paint topsides, Paint bottom, Paint stripe, Paint deck) {
  const auto keel = [](const Station& s) { return Vec3{0, s.keel, s.z}; };
  const auto chine = [](const Station& s, float side) { return Vec3{side * s.half_beam * 0.82f, s.chine, s.z}; };
  const auto band = [](const Station& s, float side) {
    return Vec3{side * s.half_beam * 0.9f, glm::mix(s.chine, s.gunwale, 0.22f), s.z};
  };
  const auto gunwale = [](const Station& s, float side) { return Vec3{side * s.half_beam, s.gunwale, s.z}; };
  for (size_t i = 1; i < stations.size(); ++i) {
    const Station &a = stations[i - 1], &b = stations[i];
    const Vec3 inside{0, (a.gunwale + a.keel) / 2, (a.z + b.z) / 2};
    for (const float side : {-1.f, 1.f}) {
      panel(kit, inside, keel(a), keel(b), chine(b, side), chine(a, side), bottom);
      panel(kit, inside, chine(a, side), chine(b, side), band(b, side), band(a, side), stripe);
      panel(kit, inside, band(a, side), band(b, side), gunwale(b, side), gunwale(a, side), topsides);
    }
    panel(kit, inside - y_axis * 5.f, gunwale(a, -1), gunwale(a, 1), gunwale(b, 1), gunwale(b, -1), deck);
  }
  const Station& stern = stations.front();
  const Vec3 ahead{0, stern.gunwale / 2, stern.z + 1};
  for (const float side : {-1.f, 1.f}) {
    panel(kit, ahead, keel(stern), chine(stern, side), gunwale(stern, side), {0, stern.gunwale, stern.z}, topsides);
  }
}

Object& add_part(Object& body, std::string name, MeshPtr mesh, Material material = {}) {
  Object& part = body.add_child(std::move(name));
  part.add<MeshRenderer>(std::move(mesh), material);
  return part;
}

struct BoatDesign {
  const char* name;
  Vec3 size;
  float mass, draught, top_speed, turning_radius;
  SoundPtr (*engine)();
  SoundPtr (*horn)();
};

// clang-format off
const BoatDesign designs[] = {
    //             beam  height length   kg   draught km/h radius
    {"WaterTaxi", {2.5f, 2.7f, 6.6f},   1100, 0.38f,  42,  6,    sounds::boat_engine,    sounds::ship_horn},
    {"JetSki",    {1.15f, 1.1f, 3.0f},  320,  0.22f,  55,  3.5f, sounds::jet_ski_engine, sounds::rickshaw_horn},
};
// clang-format on

const BoatDesign& design_of(BoatKind kind) { return designs[size_t(kind)]; }

struct BoatMeshes {
  MeshPtr body, glass, driver;
};

/// A white launch with a navy stripe and a red bottom, a wheelhouse amidships, a bench across the stern for the
/// passengers and a round plinth on the foredeck.
BoatMeshes water_taxi_meshes() {
  MeshKit body, glass, driver;
  const Paint white = glossy(palette::white), navy = glossy(palette::navy), teak = palette::wood.shaded(1.1f);
  hull(body,
       {{-3.3f, 1.18f, 0.12f, 0.28f, 1.0f},
        {-1.6f, 1.25f, 0.02f, 0.22f, 1.0f},
        {0.6f, 1.24f, 0, 0.22f, 1.05f},
        {2.0f, 1.02f, 0.06f, 0.34f, 1.14f},
        {2.9f, 0.58f, 0.25f, 0.55f, 1.24f},
        {3.3f, 0.06f, 0.62f, 0.86f, 1.3f}},
       white, glossy(palette::red.shaded(0.8f)), navy, teak);
  // A rubbing strake round the gunwale, and rails on the foredeck.
  body.mirrored([&] {
    body.rod({1.26f, 1.02f, -3.3f}, {1.26f, 1.06f, 0.6f}, 0.06f, trim, 5);
    body.rod({1.26f, 1.06f, 0.6f}, {1.04f, 1.15f, 2}, 0.06f, trim, 5);
    body.rod({1.04f, 1.15f, 2}, {0.08f, 1.31f, 3.28f}, 0.06f, trim, 5);
    body.rod({0.9f, 1.65f, 0.8f}, {0.55f, 1.7f, 2.8f}, 0.025f, chrome, 4);
    for (const float z : {1.2f, 2.0f, 2.7f}) {
      const float x = z < 1.5f ? 0.9f : z < 2.4f ? 0.78f : 0.58f;
      body.rod({x, 1.1f, z}, {x, 1.67f, z}, 0.025f, chrome, 4);
    }
  });
  // The wheelhouse: white walls, a navy roof that overhangs, and big windows all round.
  const float floor = 1.0f, top = 2.25f;
  body.box({0, floor + 0.3f, -0.1f}, {2.1f, 0.6f, 2.0f}, white, 0.04f);
  body.mirrored([&] {
    for (const float z : {-1.05f, 0.85f}) body.box({0.98f, floor + 0.95f, z}, {0.1f, 0.75f, 0.12f}, white, 0.02f);
  });
  body.box({0, top, -0.3f}, {2.3f, 0.14f, 2.7f}, navy, 0.05f);
  body.box({0, top + 0.1f, -0.3f}, {1.9f, 0.06f, 2.2f}, white, 0.03f);
  glass.box({0, floor + 0.95f, -0.1f}, {2.0f, 0.72f, 1.9f}, window);
  // Lamps: a mast head lamp, and red to port and green to starboard.
  body.rod({0, top + 0.1f, -1.2f}, {0, top + 0.75f, -1.2f}, 0.03f, chrome, 4);
  body.ball({0, top + 0.8f, -1.2f}, Vec3{0.07f}, head_lamp, 6);
  body.box({-1.16f, top - 0.02f, 0.9f}, {0.1f, 0.12f, 0.2f}, glowing(palette::red));
  body.box({1.16f, top - 0.02f, 0.9f}, {0.1f, 0.12f, 0.2f}, glowing(palette::green));
  // The bench across the stern, and a cushion on it.
  body.box({0, 1.25f, -2.6f}, {2.1f, 0.5f, 0.55f}, teak, 0.03f);
  body.box({0, 1.55f, -2.62f}, {2.0f, 0.12f, 0.5f}, palette::teal, 0.05f);
  body.box({0, 1.8f, -2.95f}, {2.0f, 0.45f, 0.12f}, palette::teal, 0.04f);
  // The outboard motor on the transom.
  body.box({0, 1.05f, -3.55f}, {0.45f, 0.7f, 0.5f}, glossy(palette::charcoal), 0.08f);
  body.box({0, 0.45f, -3.6f}, {0.16f, 0.7f, 0.22f}, trim);
  // The transom: a navy band under the strake, the boat's name, and a teak bathing step either side of the motor.
  body.box({0, 0.9f, -3.31f}, {2.3f, 0.14f, 0.04f}, navy);
  {
    const auto name = body.at({0.68f, 0.58f, -3.33f}, to_rear);
    lettering(body, Vec3{0}, 0.2f, "TAXI", palette::navy);
  }
  body.mirrored([&] { body.box({0.68f, 0.3f, -3.5f}, {0.8f, 0.07f, 0.42f}, teak, 0.02f); });
  // Rails round the after deck, open at the middle of the stern for the motor.
  body.mirrored([&] {
    body.rod({1.12f, 1.55f, -1.3f}, {1.12f, 1.55f, -3.15f}, 0.025f, chrome, 4);
    body.rod({1.12f, 1.55f, -3.15f}, {0.4f, 1.55f, -3.27f}, 0.025f, chrome, 4);
    for (const Vec2 post : {Vec2{1.12f, -1.3f}, Vec2{1.12f, -2.25f}, Vec2{1.12f, -3.15f}, Vec2{0.4f, -3.27f}})
      body.rod({post.x, 1.0f, post.y}, {post.x, 1.57f, post.y}, 0.025f, chrome, 4);
  });
  // An ensign on a staff at the port quarter, with the stern light at its head.
  body.rod({-0.85f, 1.0f, -3.18f}, {-0.85f, 2.95f, -3.18f}, 0.03f, palette::wood, 5);
  body.box({-0.85f, 2.62f, -3.5f}, {0.02f, 0.42f, 0.62f}, palette::red);
  body.box({-0.85f, 2.62f, -3.5f}, {0.03f, 0.1f, 0.62f}, palette::white);
  body.box({-0.85f, 2.62f, -3.5f}, {0.03f, 0.42f, 0.1f}, palette::white);
  body.ball({-0.85f, 3.0f, -3.18f}, Vec3{0.07f}, head_lamp, 6);
  // The plinth on the foredeck and a lifebelt on the wheelhouse.
  body.lathe({0, 1.14f, 2.15f}, {{0.45f, 0}, {0.45f, 0.14f}, {0.36f, 0.2f}, {0, 0.2f}}, palette::steel, 10);
  {
    const auto ring = body.at({1.06f, 1.9f, -0.8f}, {0, 0, 90});
    body.lathe(Vec3{0}, {{0.26f, -0.05f}, {0.3f, 0}, {0.26f, 0.05f}, {0.2f, 0}, {0.26f, -0.05f}}, palette::orange, 10);
  }
  for (const float side : {-1.f, 1.f}) {
    const auto flank = body.at({side * 1.25f, 0.7f, 1.0f}, {0, side * 90, 0});
    lettering(body, Vec3{0}, 0.32f, "TAXI", palette::navy);
  }
  {
    const auto skipper = driver.at({0.45f, floor + 0.45f, 0.1f});
    add_seated_person(driver, {.top = palette::white, .hair = PersonLook::Hair::peaked_cap});
  }
  body.lathe({0.45f, floor + 0.9f, 0.55f}, {{0.2f, 0}, {0.22f, 0.04f}, {0.2f, 0.06f}, {0.16f, 0.04f}}, trim, 8);
  body.darken_near_ground(0, 0.6f, 0.25f);
  return {body.finish(), glass.finish(), driver.finish()};
}

/// A sit-on jet ski: a yellow deck over a white hull, a saddle, bars and a rider.
BoatMeshes jet_ski_meshes() {
  MeshKit body, glass, driver;
  const Paint deck = glossy(palette::yellow);
  hull(body,
       {{-1.5f, 0.52f, 0.08f, 0.2f, 0.45f},
        {-0.6f, 0.58f, 0, 0.16f, 0.5f},
        {0.5f, 0.55f, 0.02f, 0.18f, 0.55f},
        {1.2f, 0.36f, 0.12f, 0.3f, 0.62f},
        {1.5f, 0.04f, 0.34f, 0.48f, 0.66f}},
       glossy(palette::white), glossy(palette::navy), deck, deck);
  // The raised hood before the bars, and the saddle behind them.
  body.extrude({{0.3f, 0.55f}, {1.3f, 0.62f}, {1.0f, 0.82f}, {0.45f, 0.9f}, {0.25f, 0.78f}}, 0.75f, deck, 0.06f);
  body.extrude({{-1.25f, 0.5f}, {0.25f, 0.55f}, {0.2f, 0.8f}, {-1.1f, 0.75f}}, 0.45f, glossy(palette::charcoal), 0.06f);
  body.mirrored([&] { body.box({0.42f, 0.52f, -0.5f}, {0.2f, 0.06f, 1.0f}, trim, 0.02f); });
  body.rod({0, 0.85f, 0.4f}, {0, 1.05f, 0.3f}, 0.035f, trim, 5);
  body.rod({-0.36f, 1.05f, 0.28f}, {0.36f, 1.05f, 0.28f}, 0.025f, chrome, 5);
  glass.face({{-0.25f, 0.92f, 0.46f}, {-0.2f, 1.1f, 0.42f}, {0.2f, 1.1f, 0.42f}, {0.25f, 0.92f, 0.46f}}, window);
  const PersonLook rider{.top = palette::red, .hair = PersonLook::Hair::cropped};
  driver.mirrored([&] {
    driver.rod({0.13f, 0.82f, -0.35f}, {0.22f, 0.8f, 0.0f}, 0.085f, rider.bottom, 4);
    driver.rod({0.22f, 0.8f, 0.0f}, {0.36f, 0.56f, -0.1f}, 0.075f, rider.bottom, 4);
    driver.rod({0.22f, 1.25f, -0.3f}, {0.32f, 1.06f, 0.24f}, 0.05f, rider.skin, 4);
  });
  {
    const auto seat = driver.at({0, 0.8f, -0.4f}, {10, 0, 0});
    add_seated_person(driver, rider);
  }
  body.darken_near_ground(0, 0.3f, 0.2f);
  return {body.finish(), glass.finish(), driver.finish()};
}

const BoatMeshes& meshes_of(BoatKind kind) {
  static const BoatMeshes made[] = {water_taxi_meshes(), jet_ski_meshes()};
  return made[size_t(kind)];
}

}  // namespace

Vec3 boat_size(BoatKind kind) { return design_of(kind).size; }

Object& make_boat_model(Object& parent, BoatKind kind) {
  const BoatMeshes& meshes = meshes_of(kind);
  Object& model = parent.add_child(design_of(kind).name);
  Object& body = add_part(model, "Body", meshes.body);
  add_part(body, "Glass", meshes.glass, Material{.translucent = true});
  add_part(body, "Driver", meshes.driver).get<MeshRenderer>().casts_shadow = false;
  if (kind == BoatKind::water_taxi) body.add_child("CannonMount", {0, 1.34f, 2.15f});
  return model;
}

Object& make_boat(Object& parent, BoatKind kind, const Pose& pose, float water_level) {
  const BoatDesign& design = design_of(kind);
  const Vec3 size = design.size;
  Object& boat = make_boat_model(parent, kind);
  boat.set_local_position(pose.position + y_axis * (water_level - design.draught - pose.position.y));
  boat.set_local_euler({0, pose.heading, 0});

  Rigidbody& body = boat.add<Rigidbody>();
  body.mass = design.mass;
  body.centre_of_mass = {0, size.y * 0.22f, 0};
  // The hull's box stops short of the wheelhouse roof, so it slides under nothing it should not.
  boat.add<BoxCollider>(Vec3{size.x, size.y * 0.6f, size.z}, y_axis * size.y * 0.3f).friction = 0.05f;
  Boat& handling = boat.add<Boat>(BoatSettings{.length = size.z * 0.85f,
                                               .beam = size.x * 0.9f,
                                               .draught = design.draught,
                                               .water_level = water_level,
                                               .top_speed = design.top_speed,
                                               .turning_radius = design.turning_radius});
  handling.steered_by_driver = true;
  Framing framing = Framing::of_vehicle(size);
  framing.distance += size.z * 0.25f;
  boat.add<CameraSubject>(framing);
  boat.add_child("Horn").add<AudioSource>(design.horn());

  auto& effects = boat.add<BoatEffects>();
  effects.wake = boat.add_child("Wake", {0, design.draught + 0.05f, -size.z / 2})
                     .add<ParticleSystem>(BoatEffects::wake_of(size.x));
  effects.spray = boat.add_child("Spray", {0, design.draught + 0.1f, size.z * 0.3f})
                      .add<ParticleSystem>(BoatEffects::spray_of(size.x));
  effects.engine_sound = boat.add_child("Engine").add<AudioSource>(design.engine());
  effects.engine_sound->loop = true;
  Light& lamp = boat.add_child("Lamp", {0, size.y + 1.5f, size.z * 0.2f}).add<Light>(Light::Kind::lamp, rgb(0xfff1cf));
  lamp.range = size.z;
  lamp.intensity = 0.5f;
  lamp.halo = 0;
  lamp.night_only = true;
  return boat;
}

MeshPtr ferry_mesh() {
  MeshKit kit;
  const Paint white = glossy(palette::white), blue = glossy(palette::blue);
  hull(kit,
       {{-9, 3.2f, 0.3f, 0.6f, 2.6f},
        {-4, 3.5f, 0, 0.5f, 2.6f},
        {4, 3.4f, 0, 0.5f, 2.8f},
        {7.5f, 2.2f, 0.4f, 1.2f, 3.1f},
        {9.2f, 0.1f, 1.6f, 2.4f, 3.4f}},
       blue, glossy(palette::red.shaded(0.7f)), white, palette::wood);
  struct Deck {
    float floor, middle, width, length;
  };
  for (const Deck deck : {Deck{2.6f, -1.5f, 6.2f, 11}, Deck{4.8f, -2.5f, 5.4f, 7.5f}}) {
    kit.box({0, deck.floor + 1.1f, deck.middle}, {deck.width, 2.2f, deck.length}, white, 0.08f);
    kit.box({0, deck.floor + 2.25f, deck.middle}, {deck.width + 0.3f, 0.12f, deck.length + 0.3f}, blue, 0.05f);
    kit.mirrored([&] {
      for (float z = deck.middle - deck.length / 2 + 0.9f; z < deck.middle + deck.length / 2 - 0.6f; z += 1.4f)
        kit.box({deck.width / 2 + 0.01f, deck.floor + 1.3f, z}, {0.04f, 0.8f, 1.0f}, window);
    });
  }
  kit.lathe({0, 7.1f, -4.2f}, {{0.8f, 0}, {0.75f, 1.6f}, {0.85f, 1.8f}, {0, 1.8f}}, glossy(palette::yellow), 10);
  kit.lathe({0, 8.7f, -4.2f}, {{0.86f, 0}, {0.86f, 0.3f}, {0, 0.3f}}, trim, 10);
  return kit.finish();
}

MeshPtr paddle_wheel(float radius) {
  MeshKit kit;
  constexpr int blades = 6;
  kit.rod({-0.3f, 0, 0}, {0.3f, 0, 0}, 0.06f, chrome, 6);
  for (int i = 0; i < blades; ++i) {
    const float angle = 2 * pi * float(i) / blades;
    const Vec3 out{0, std::cos(angle), std::sin(angle)};
    const auto blade = kit.at(out * (radius * 0.55f), {-glm::degrees(angle), 0, 0});
    kit.box(Vec3{0}, {0.5f, radius * 0.9f, 0.05f}, i % 2 ? Paint{palette::orange} : Paint{palette::yellow});
  }
  return kit.finish();
}

}  // namespace content

namespace content::models {

void amphibian(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice) {
  MeshKit& body = kits.body;
  const Paint paint = glossy(choice.paint), white = glossy(palette::white);
  const float half = frame.half_width(), nose = frame.nose(), tail = frame.tail();
  // The hull, whose bow rises ahead of the front wheels, and a white rubbing strake round it.
  hull(body,
       // Narrower than the track, so that the wheels stand clear of it on land.
       {{tail, half * 0.78f, 0.42f, 0.52f, 1.0f},
        {frame.rear_axle, half * 0.74f, 0.36f, 0.47f, 1.0f},
        {frame.front_axle, half * 0.74f, 0.36f, 0.47f, 1.02f},
        {nose - 0.35f, half * 0.6f, 0.52f, 0.68f, 1.06f},
        {nose, half * 0.25f, 0.8f, 0.92f, 1.08f}},
       paint, glossy(palette::charcoal), white, paint);
  body.mirrored([&] {
    body.rod({half * 0.78f, 0.98f, tail}, {half * 0.74f, 1.0f, nose - 0.3f}, 0.05f, trim, 5);
    // Arches over the wheels, from the hull's side out past the tyres, under a wing that rounds them off.
    for (const float axle : {frame.rear_axle, frame.front_axle}) {
      mudguard(body, frame, axle, 0.47f, half * 0.72f, half + 0.04f, paint);
      body.box({half * 0.87f, 0.96f, axle}, {half * 0.3f, 0.06f, frame.arch_radius() * 2}, paint, 0.03f);
    }
  });
  // The cabin: an open-sided canopy over two rows of seats, with a raked screen.
  const float floor = 1.0f, roof = frame.size.y;
  body.box({0, floor + 0.2f, -0.55f}, {half * 1.7f, 0.4f, 0.5f}, palette::charcoal, 0.05f);
  body.box({0, floor + 0.2f, 0.45f}, {half * 1.7f, 0.4f, 0.5f}, palette::charcoal, 0.05f);
  body.box({0, roof - 0.05f, -0.2f}, {half * 2 - 0.1f, 0.1f, 2.3f}, white, 0.04f);
  body.mirrored([&] {
    for (const float z : {-1.25f, 0.85f})
      body.rod({half - 0.12f, floor, z}, {half - 0.12f, roof - 0.08f, z}, 0.04f, chrome, 5);
    round_lamp(body, {half - 0.35f, 0.9f, nose - 0.42f}, 0.09f);
    // The cabin's sides: a panel in the body's colour, and a window over it, split by a pillar.
    body.box({half - 0.12f, floor + 0.22f, -0.2f}, {0.06f, 0.44f, 2.1f}, paint, 0.02f);
    body.rod({half - 0.12f, floor + 0.44f, -0.2f}, {half - 0.12f, roof - 0.08f, -0.2f}, 0.03f, chrome, 4);
    kits.glass.box({half - 0.12f, (floor + 0.44f + roof - 0.1f) / 2, -0.2f}, {0.03f, roof - floor - 0.54f, 2.06f},
                   window);
  });
  // Navigation lamps at the roof's front corners, red to port and green to starboard, as a boat carries them.
  body.box({-half + 0.04f, roof - 0.05f, 0.85f}, {0.08f, 0.1f, 0.18f}, glowing(palette::red));
  body.box({half - 0.04f, roof - 0.05f, 0.85f}, {0.08f, 0.1f, 0.18f}, glowing(palette::green));
  // The back of the cabin: a panel, and a window over it; a white stern light on the roof.
  body.box({0, floor + 0.22f, -1.27f}, {half * 2 - 0.24f, 0.44f, 0.06f}, paint, 0.02f);
  kits.glass.box({0, (floor + 0.44f + roof - 0.1f) / 2, -1.27f}, {half * 2 - 0.3f, roof - floor - 0.54f, 0.03f},
                 window);
  body.ball({0, roof + 0.06f, -1.2f}, Vec3{0.08f}, head_lamp, 6);
  // A rubber fender round the bow.
  body.rod({-half * 0.55f, 0.9f, nose - 0.32f}, {half * 0.55f, 0.9f, nose - 0.32f}, 0.07f, trim, 6);
  kits.glass.face({{-half + 0.15f, floor + 0.1f, 1.05f},
                   {-half + 0.15f, roof - 0.1f, 0.85f},
                   {half - 0.15f, roof - 0.1f, 0.85f},
                   {half - 0.15f, floor + 0.1f, 1.05f}},
                  window);
  // The propeller's shroud under the stern.
  body.lathe({0, 0.45f, tail + 0.05f}, {{0.2f, 0}, {0.24f, 0.1f}, {0.2f, 0.2f}}, trim, 8);
  tail_lamps(kits, {half - 0.25f, 0.8f, tail + 0.02f}, {0.14f, 0.1f});
  reversing_lamps(kits, {half - 0.5f, 0.8f, tail + 0.02f}, {0.12f, 0.08f});
  {
    const auto seat = kits.driver.at({0.45f, floor + 0.4f, 0.45f});
    add_seated_person(kits.driver, PersonLook::driver());
  }
  body.lathe({0.45f, floor + 0.75f, 0.85f}, {{0.17f, 0}, {0.19f, 0.03f}, {0.17f, 0.05f}}, trim, 8);
}

}  // namespace content::models
