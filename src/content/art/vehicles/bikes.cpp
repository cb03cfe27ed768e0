#include "content/art/vehicles/bikes.h"

#include "content/art/people.h"
#include "content/art/vehicles/fittings.h"
#include "content/sounds/sounds.h"
#include "controllers/bike/bike.h"
#include "controllers/camera/follow_camera.h"
#include "controllers/car/car_effects.h"
#include "controllers/car/car_recovery.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenery/street_life.h"
#include "game/vehicles/bike_pedals.h"
#include "game/vehicles/rider_fall.h"

namespace content {
namespace {

using namespace controllers;
using namespace fittings;

/// The measures that a bike's looks and its handling share, in metres.
struct BikeDesign {
  const char* name;
  const BikeSettings& settings;
  float wheel_radius, tyre;  ///< The tyre's thickness.
  Vec3 size;                 ///< Of its collider, which stands clear of the ground.
  Vec3 seat, grip;           ///< Where the rider sits, and the right hand's grip.
  int spokes;
  float spoke;  ///< Its thickness.
  Paint spoke_paint;
  SoundPtr (*engine)();
  SoundPtr (*horn)();
};

// clang-format off
const BikeDesign designs[] = {
    // name        handling   wheel  tyre   collider              seat                 grip                 spokes
    {"Motorbike", motorbike, 0.34f, 0.17f, {0.55f, 1.0f, 2.0f}, {0, 0.88f, -0.36f}, {0.34f, 1.02f, 0.42f},  5,  0.04f,  trim,
     sounds::rickshaw_engine, sounds::rickshaw_horn},
    {"Bicycle",   bicycle,   0.34f, 0.05f, {0.45f, 1.0f, 1.7f}, {0, 0.94f, -0.2f},  {0.28f, 1.02f, 0.27f}, 12, 0.006f, chrome,
     sounds::rickshaw_engine, sounds::chime},
};
// clang-format on

constexpr float clearance = 0.3f;
constexpr float mass = 1000;  ///< What the trail's pushes and blows are made for; the handling does not depend on it.
constexpr float crank_height = 0.34f;

MeshPtr bike_wheel(const BikeDesign& design) {
  MeshKit kit;
  const float r = design.wheel_radius, t = design.tyre;
  const auto across = kit.at(Vec3{0}, {0, 0, 90});  // The lathe's axis becomes X.
  kit.lathe({0, -t / 2, 0}, {{r - t, 0}, {r, t * 0.25f}, {r, t * 0.75f}, {r - t, t}}, shadow, 18);
  kit.lathe({0, -0.02f, 0}, {{0.05f, 0}, {0.05f, 0.04f}}, chrome, 8);
  for (int spoke = 0; spoke < design.spokes; ++spoke) {
    const float a = glm::radians(360.f * float(spoke) / float(design.spokes));
    kit.rod(Vec3{0}, {std::cos(a) * (r - t), 0, std::sin(a) * (r - t)}, design.spoke, design.spoke_paint, 4);
  }
  return kit.finish();
}

void add_motorbike(MeshKit& kit, const BikeDesign& design, Paint paint) {
  const BikeSettings& s = design.settings;
  const float hub = design.wheel_radius;
  // Fork legs and swinging arm either side of the fat tyres, stout as a toy's.
  kit.mirrored([&] {
    kit.rod({0.13f, hub, s.front_axle}, {0.1f, 0.97f, s.front_axle - 0.22f}, 0.05f, chrome, 6);
    kit.rod({0.14f, hub, s.rear_axle}, {0.14f, 0.45f, -0.05f}, 0.045f, trim, 5);
  });
  kit.box({0, 0.42f, 0.05f}, {0.4f, 0.34f, 0.52f}, trim, 0.07f);                        // The engine.
  kit.rod({0.17f, 0.3f, 0.2f}, {0.22f, 0.44f, s.rear_axle - 0.15f}, 0.06f, chrome, 6);  // Exhaust.
  // A round-shouldered tank, the seat, a hump behind it and the fairing round the lamp.
  kit.extrude({{-0.14f, 0.6f}, {0.4f, 0.66f}, {0.48f, 0.86f}, {0.3f, 0.98f}, {0.02f, 0.98f}, {-0.18f, 0.84f}}, 0.5f,
              paint, 0.12f);
  kit.extrude({{-0.7f, 0.74f}, {-0.14f, 0.78f}, {-0.12f, 0.88f}, {-0.5f, 0.9f}, {-0.72f, 0.86f}}, 0.36f,
              palette::charcoal, 0.05f);
  kit.box({0, 0.9f, -0.68f}, {0.32f, 0.14f, 0.16f}, paint, 0.05f);
  kit.extrude({{0.46f, 0.72f}, {0.72f, 0.78f}, {0.68f, 1.04f}, {0.5f, 1.06f}}, 0.4f, paint, 0.06f);
  round_lamp(kit, {0, 0.88f, 0.72f}, 0.1f);
  kit.rod({-design.grip.x, design.grip.y, design.grip.z}, design.grip, 0.03f, chrome, 5);  // The handlebar.
  // Mudguards over both wheels, as wide as the tyres.
  for (const float axle : {s.front_axle, s.rear_axle}) {
    kit.extrude({{axle - 0.32f, hub + 0.22f},
                 {axle - 0.1f, hub + 0.4f},
                 {axle + 0.1f, hub + 0.4f},
                 {axle + 0.32f, hub + 0.22f},
                 {axle + 0.3f, hub + 0.27f},
                 {axle - 0.3f, hub + 0.27f}},
                0.24f, paint, 0.02f);
  }
  kit.box({0, 0.9f, -0.77f}, {0.2f, 0.07f, 0.03f}, tail_lamp);
}

void add_bicycle(MeshKit& kit, const BikeDesign& design, Paint paint) {
  const BikeSettings& s = design.settings;
  const float hub = design.wheel_radius;
  const Vec3 crank{0, crank_height, 0}, seat = design.seat - Vec3{0, 0.08f, -0.04f},
                                        head{0, 0.86f, s.front_axle - 0.2f};
  kit.rod(crank, seat, 0.025f, paint, 6);
  kit.rod(crank, head, 0.028f, paint, 6);
  kit.rod(seat + Vec3{0, -0.1f, 0.02f}, head, 0.024f, paint, 6);
  kit.mirrored([&] {
    kit.rod({0.06f, hub, s.rear_axle}, crank + Vec3{0.04f, 0, 0}, 0.015f, paint, 5);
    kit.rod({0.06f, hub, s.rear_axle}, seat + Vec3{0.03f, -0.06f, 0}, 0.015f, paint, 5);
    kit.rod({0.05f, hub, s.front_axle}, head + Vec3{0.03f, 0, 0}, 0.018f, chrome, 5);
  });
  kit.ball(seat + Vec3{0, 0.05f, -0.02f}, {0.09f, 0.04f, 0.14f}, palette::charcoal, 8);
  kit.rod(head, head + Vec3{0, 0.16f, -0.06f}, 0.02f, chrome, 5);
  kit.rod(head + Vec3{-0.28f, 0.16f, -0.08f}, head + Vec3{0.28f, 0.16f, -0.08f}, 0.016f, chrome, 5);
  kit.box({0, hub + 0.1f, s.rear_axle - 0.32f}, {0.07f, 0.04f, 0.02f}, tail_lamp);  // The reflector.
}

MeshPtr crank_mesh() {
  MeshKit kit;
  kit.rod({-0.06f, 0, 0}, {0.06f, 0, 0}, 0.02f, chrome, 6);
  disc(kit, {0.065f, 0, 0}, 0.1f, trim, 12);
  kit.mirrored([&] { kit.rod({0.07f, 0, 0}, {0.07f, -0.16f, 0}, 0.014f, chrome, 4); });
  return kit.finish();
}

/// Where each pedal hangs on its crank arm, in the crank's space.
constexpr Vec3 pedal_on_arm{0.13f, -0.16f, 0};

MeshPtr pedal_mesh() {
  MeshKit kit;
  kit.box(Vec3{0}, {0.1f, 0.025f, 0.07f}, trim);
  return kit.finish();
}

/// A motorbike's rider wears its colours. A cyclist is slighter, to suit the thin frame, and reaches down to the
/// cranks with legs that stay still while the pedals turn.
MeshPtr rider_mesh(BikeKind kind, const BikeDesign& design, Color paint) {
  MeshKit kit;
  const bool cyclist = kind == BikeKind::bicycle;
  const float build = cyclist ? 0.78f : 1;  ///< Of the trunk and head.
  const Vec3 grip = design.grip - design.seat;
  const PersonLook look{.top = cyclist ? palette::yellow : paint,
                        .hair = cyclist ? PersonLook::Hair::cropped : PersonLook::Hair::cap};
  kit.mirrored([&] { kit.rod(Vec3{0.2f, 0.46f, 0.02f} * build, grip, 0.045f * build, look.skin, 4); });
  if (cyclist) {
    const Vec3 crank = Vec3{0, crank_height, 0} - design.seat;
    kit.mirrored([&] {
      const Vec3 hip{0.09f, 0.04f, 0.04f}, knee{0.12f, -0.05f, 0.4f}, foot = crank + Vec3{0.13f, -0.02f, 0.06f};
      kit.rod(hip, knee, 0.06f, look.bottom, 5);
      kit.rod(knee, foot, 0.045f, look.bottom, 5);
      kit.box(foot + Vec3{0, -0.03f, 0.04f}, {0.08f, 0.06f, 0.18f}, palette::charcoal);
    });
  }
  const auto lean_forward = kit.at(Vec3{0}, {14, 0, 0}, Vec3{build});
  add_seated_person(kit, look);
  return kit.finish();
}

}  // namespace

Object& make_bike(Object& parent, BikeKind kind, Color colour, const Pose& pose) {
  const BikeDesign& design = designs[size_t(kind)];
  const BikeSettings& settings = design.settings;
  Object& vehicle = parent.add_child(design.name, pose.position, {0, pose.heading, 0});
  Rigidbody& body = vehicle.add<Rigidbody>();
  body.mass = mass;
  body.centre_of_mass = {0, 0.5f, 0};
  vehicle.add<BoxCollider>(design.size - y_axis * clearance, y_axis * (design.size.y + clearance) / 2.f).friction =
      0.04f;

  Object& lean = vehicle.add_child("Lean");
  MeshKit frame;
  kind == BikeKind::motorbike ? add_motorbike(frame, design, glossy(colour)) : add_bicycle(frame, design, colour);
  Object& frame_body = lean.add_child("Body");
  frame_body.add<MeshRenderer>(frame.finish());
  Object& rider = lean.add_child("Rider", design.seat);
  rider.add<MeshRenderer>(rider_mesh(kind, design, colour));

  Bike& bike = vehicle.add<Bike>(settings);
  bike.model = lean;
  bike.rider = rider;
  vehicle.add<CarRecovery>();
  vehicle.add<game::RiderFall>();
  vehicle.add<CameraSubject>(Framing::of_vehicle(design.size));
  vehicle.add<game::RightOfWay>(Vec2{design.size.x, design.size.z});  // People step out of its way.

  CarEffects& effects = vehicle.add<CarEffects>(CarEffectsSettings{.roll = 0, .pitch = 0.1f});
  effects.leaning_body = frame_body;  // It only dips under the brake: the Bike leans it into turns.
  Object& wheels = lean.add_child("Wheels");
  const MeshPtr wheel = bike_wheel(design);
  for (const float axle : {settings.rear_axle, settings.front_axle}) {
    Object& hub = wheels.add_child("Wheel", {0, design.wheel_radius, axle});
    hub.add<MeshRenderer>(wheel);
    effects.wheels.push_back({hub, axle > 0});
  }
  effects.brake_lights = lean.add_child("Brake lights");
  effects.reversing_lights = lean.add_child("Reversing lights");
  effects.engine_sound = vehicle.add_child("Engine").add<AudioSource>(design.engine());
  effects.engine_sound->loop = true;
  if (kind == BikeKind::bicycle) effects.engine_sound->volume = 0;
  effects.bump_sound = vehicle.add_child("Bump").add<AudioSource>(sounds::bump());
  vehicle.add_child("Horn").add<AudioSource>(design.horn());

  if (kind == BikeKind::bicycle) {
    Object& crank = lean.add_child("Crank", {0, crank_height, 0});
    crank.add<MeshRenderer>(crank_mesh());
    static const MeshPtr pedal = pedal_mesh();
    for (const float side : {-1.f, 1.f}) {
      Object& plate = crank.add_child("Pedal", pedal_on_arm * Vec3{side, 1, 1});
      plate.add<MeshRenderer>(pedal);
      plate.add<game::pedal_straight>();
    }
    vehicle.add<game::bicycle_p_control>().pedal = crank;
  }
  return vehicle;
}

}  // namespace content
