/*
 * Turns a VehicleChoice into scene objects or into part of a static mesh. meshes_of builds the
 * meshes once for each distinct choice and keeps them, so vehicles that look alike share them.
 * make_vehicle_model arranges them under "Body" and "Wheels", and make_vehicle adds physics,
 * driving, sounds and lights to that model. add_parked_vehicle bakes the same meshes into a kit
 * instead. Later steps find children by name, so those names, and the order of the door's leaves,
 * are part of the contract between these functions.
 */
#include "content/art/vehicles/vehicles.h"

#include <deque>

#include "content/art/vehicles/fittings.h"
#include "content/sounds/sounds.h"
#include "controllers/camera/follow_camera.h"
#include "controllers/car/car_controller.h"
#include "controllers/car/car_recovery.h"
#include "engine/animation/animation.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenery/traffic.h"

namespace content {
namespace {

using namespace controllers;

constexpr float ground_clearance = 0.34f;
constexpr float driver_draw_distance = 60, wheel_draw_distance = 150;
/// Slippery, so that it slides along what it grazes.
constexpr float body_friction = 0.04f;

struct VehicleMeshes {
  VehicleChoice choice;
  // meshes_of fills these by position. They share one type, so a changed order here would compile
  // and quietly swap parts.
  MeshPtr body, glass, driver, brake_lights, reversing_lights, rear_leaf, front_leaf, left_wheel, right_wheel;

  // A single front wheel has its hub at x = 0 and so takes the right wheel's mesh.
  const MeshPtr& wheel_at(Vec3 hub) const { return hub.x < 0 ? left_wheel : right_wheel; }
};

const VehicleMeshes& meshes_of(const VehicleChoice& choice) {
  // A deque, because callers keep references to its elements and push_back does not move them, as
  // it could in a vector. Entries are never removed, so the references last as long as the program
  // runs.
  static std::deque<VehicleMeshes> made;
  for (const VehicleMeshes& meshes : made) {
    if (meshes.choice == choice) return meshes;
  }
  const VehicleDesign& design = design_of(choice.kind);
  VehicleKits kits;
  design.build(kits, design.frame, choice);
  // The shading has to be applied before finish() below turns the kit into a mesh. The other kits
  // do not get it.
  kits.body.darken_near_ground(0.2f, 0.6f, 0.2f);
  made.push_back({choice, kits.body.finish(), kits.glass.finish(), kits.driver.finish(), kits.brake_lights.finish(),
                  kits.reversing_lights.finish(), kits.door_leaves[0].finish(), kits.door_leaves[1].finish(),
                  fittings::wheel(design.frame, -1), fittings::wheel(design.frame, 1)});
  return made.back();
}

std::vector<Vec3> hubs_of(const VehicleFrame& frame) {
  // Hubs are one wheel radius up, so the wheels touch y = 0. The rickshaw's track is 1.45 - 0.2 +
  // 0.04 = 1.29 m, which puts its rear hubs at x = ±0.64 and its front one at 0.
  const float x = frame.track() / 2, y = frame.wheel_radius;
  std::vector<Vec3> hubs{{-x, y, frame.rear_axle}, {x, y, frame.rear_axle}};
  if (!frame.has_one_front_wheel) hubs.push_back({-x, y, frame.front_axle});
  hubs.push_back({frame.has_one_front_wheel ? 0 : x, y, frame.front_axle});
  return hubs;
}

/// The leaves step out of the wall, then apart.
ClipPtr door_clip(std::string name, bool opens) {
  constexpr float seconds = 0.8f;
  Clip clip{.name = std::move(name), .seconds = seconds};
  // The names must match the children made in add_door. Opening is shut at 0 s, out at 0.2 s and
  // apart at 0.8 s. Closing is the same path reversed, so it is out at 0.6 s and the leaves come
  // together before they step in.
  for (const auto& [leaf, slide] : {std::pair{"Rear leaf", -0.5f}, std::pair{"Front leaf", 0.44f}}) {
    const Vec3 shut{0}, out{0.1f, 0, 0}, apart{0.1f, 0, slide};
    clip.tracks.push_back(
        {leaf,
         Clip::Property::position,
         {{0, opens ? shut : apart}, {seconds * (opens ? 0.25f : 0.75f), out}, {seconds, opens ? apart : shut}},
         true});
  }
  return share(std::move(clip));
}

void add_door(Object& body, const VehicleMeshes& meshes) {
  static const std::vector<ClipPtr> clips{door_clip("Open", true), door_clip("Close", false)};
  Object& door = body.add_child("Door");
  // The rear leaf must be the first child: set_door_open reads child(0) to tell whether the door
  // is ajar.
  door.add_child("Rear leaf").add<MeshRenderer>(meshes.rear_leaf);
  door.add_child("Front leaf").add<MeshRenderer>(meshes.front_leaf);
  door.add<Animation>(clips).blend_seconds = 0.2f;
  door.add<AudioSource>(sounds::door());
}

Object& add_signal(Object& body, std::string name, MeshPtr mesh) {
  Object& signal = body.add_child(std::move(name));
  signal.add<MeshRenderer>(std::move(mesh), Material{.shading = Shading::unlit}).casts_shadow = false;
  // Starts switched off. The returned object goes to CarEffects in add_effects.
  signal.set_active(false);
  return signal;
}

/// Two pools of light on the road ahead, and a faint one that keeps the vehicle's own colours alive at night.
void add_lamps(Object& vehicle, const VehicleFrame& frame) {
  struct Pool {
    Vec3 position;
    float range, intensity;
  };
  // The z values are measured from the frame, so longer vehicles throw their light further ahead:
  // the bus, with its nose at 4.5, has pools at 9.5 and 17.5. The third lamp hangs 2.5 m above the
  // roof, halfway to the tail, and its range is the vehicle's length.
  const Pool pools[] = {{{0, 2, frame.nose() + 5}, 5.5f, 1},
                        {{0, 2, frame.nose() + 13}, 8, 0.9f},
                        {{0, frame.size.y + 2.5f, frame.tail() / 2}, frame.size.z, 0.4f}};
  for (const Pool& pool : pools) {
    Light& lamp = vehicle.add_child("Lamp", pool.position).add<Light>(Light::Kind::lamp, rgb(0xfff1cf));
    lamp.range = pool.range;
    lamp.intensity = pool.intensity;
    lamp.halo = 0;
    lamp.night_only = true;
  }
}

void add_effects(Object& vehicle, const VehicleDesign& design, const VehicleMeshes& meshes) {
  // Needs the children that make_vehicle_model has made, so it must run after it.
  Object& body = vehicle.child("Body");
  CarEffects& effects = vehicle.add<CarEffects>(design.weight_class.effects);
  for (Object* wheel : vehicle.child("Wheels").children()) {
    // The flag marks front wheels by the sign of z, which works because each frame in the table
    // has its front axle ahead of zero and its rear axle behind.
    effects.wheels.push_back({wheel, wheel->local_position().z > 0});
  }
  // The lean applies to "Body" alone. The signals are its children and tilt with it, while the
  // wheels hang under "Wheels" and stay level.
  effects.leaning_body = body;
  effects.brake_lights = add_signal(body, "Brake lights", meshes.brake_lights);
  effects.reversing_lights = add_signal(body, "Reversing lights", meshes.reversing_lights);
  effects.engine_sound = vehicle.add_child("Engine").add<AudioSource>(design.weight_class.engine());
  effects.engine_sound->loop = true;
  effects.bump_sound = vehicle.add_child("Bump").add<AudioSource>(sounds::bump());
}

}  // namespace

Object& make_vehicle_model(Object& parent, const VehicleChoice& choice) {
  const VehicleDesign& design = design_of(choice.kind);
  const VehicleMeshes& meshes = meshes_of(choice);
  Object& model = parent.add_child(design.name);
  Object& body = model.add_child("Body");
  body.add<MeshRenderer>(meshes.body);
  body.add_child("Glass").add<MeshRenderer>(meshes.glass, Material{.translucent = true});
  MeshRenderer& driver = body.add_child("Driver").add<MeshRenderer>(meshes.driver);
  driver.draw_distance = driver_draw_distance;
  driver.casts_shadow = false;
  // A builder that draws no sliding door leaves this mesh empty, and the model then gets no "Door"
  // child, a case set_door_open allows for.
  if (!meshes.rear_leaf->indices.empty()) add_door(body, meshes);

  Object& wheels = model.add_child("Wheels");
  for (const Vec3 hub : hubs_of(design.frame)) {
    Object& wheel = wheels.add_child("Wheel", hub);
    wheel.add<MeshRenderer>(meshes.wheel_at(hub)).draw_distance = wheel_draw_distance;
    if (choice.kind == VehicleKind::rickshaw) wheel.add<game::tuktukwhell>();
  }
  return model;
}

Object& make_vehicle(Object& parent, const VehicleChoice& choice, const Pose& pose) {
  const VehicleDesign& design = design_of(choice.kind);
  const VehicleFrame& frame = design.frame;
  Object& vehicle = make_vehicle_model(parent, choice);
  vehicle.set_local_position(pose.position);
  vehicle.set_local_euler({0, pose.heading, 0});

  Rigidbody& body = vehicle.add<Rigidbody>();
  body.mass = design.mass;
  // A quarter of the height up and midway between the axles: low, to resist tipping over. The bus
  // has it at y = 0.775 and z = (2.3 - 2.4) / 2 = -0.05.
  body.centre_of_mass = {0, frame.size.y / 4, (frame.front_axle + frame.rear_axle) / 2};
  // The box is shortened and raised so that its underside clears the road and its top stays at the
  // vehicle's height. The hatchback's is 1.62 - 0.34 = 1.28 m tall with its centre at 0.98, so it
  // spans 0.34 to 1.62.
  vehicle.add<BoxCollider>(frame.size - y_axis * ground_clearance, y_axis * (frame.size.y + ground_clearance) / 2.f)
      .friction = body_friction;
  vehicle.add<CarController>(design.handling());
  vehicle.add<CarRecovery>();
  vehicle.add<CameraSubject>(Framing::of_vehicle(frame.size));
  vehicle.add_child("Horn").add<AudioSource>(design.weight_class.horn());
  // This second call to meshes_of finds the entry that make_vehicle_model has just used, so
  // nothing is built twice.
  add_effects(vehicle, design, meshes_of(choice));
  add_lamps(vehicle, frame);
  return vehicle;
}

// The driver, brake lights and reversing lights are left out, so the vehicle looks empty and
// switched off.
void add_parked_vehicle(MeshKit& kit, const VehicleChoice& choice) {
  const VehicleMeshes& meshes = meshes_of(choice);
  for (const MeshPtr& part : {meshes.body, meshes.glass, meshes.rear_leaf, meshes.front_leaf}) {
    // A copy, since the cached mesh is shared with driving vehicles, whose lamps must keep their
    // glow.
    Mesh unlit = *part;
    for (Vertex& vertex : unlit.vertices) vertex.glow = 0;
    kit.append(unlit);
  }
  for (const Vec3 hub : hubs_of(design_of(choice.kind).frame)) {
    // The shift ends with each pass of the loop, so the hubs' offsets do not add up.
    const auto at_hub = kit.at(hub);
    kit.append(*meshes.wheel_at(hub));
  }
}

void set_door_open(Object& vehicle, bool open) {
  const ObjectRef door = vehicle.find_child("Body/Door");
  if (!door) return;
  Animation& animation = door->get<Animation>();
  // Exact comparison works because the closing clip ends at precisely zero.
  const bool ajar = door->child(0).local_position() != Vec3{0};
  // While a clip plays, its name tells where the door is heading, and the leaf's position is
  // consulted only at rest. Asking to open a door that is closing therefore turns it round, while
  // asking again as it opens returns below without restarting the clip or the sound.
  const bool opening_or_open = animation.is_playing() ? animation.is_playing("Open") : ajar;
  if (open == opening_or_open) return;
  animation.play(open ? "Open" : "Close");
  door->get<AudioSource>().play();
}

}  // namespace content
