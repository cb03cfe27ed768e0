#pragma once

#include "content/art/mesh_kit.h"
#include "content/art/palette.h"
#include "controllers/roads/road_graph.h"
#include "engine/scene/object.h"

namespace content {

enum class VehicleKind {
  bus,
  rickshaw,
  hatchback,
  saloon,
  taxi,
  van,
  pickup,
  jeep,
  sports,
  vintage,
  minibus,
  quad_bike,
  // The work machines of the building site.
  digger,
  excavator,
  forklift,
  crane,
  loader,
  dump_truck,
  /// Drives on land and floats at sea: a boat's hull under a car's cabin, with wheels that fold up.
  amphibian
};

inline constexpr VehicleKind car_kinds[] = {VehicleKind::hatchback, VehicleKind::saloon,  VehicleKind::taxi,
                                            VehicleKind::van,       VehicleKind::pickup,  VehicleKind::jeep,
                                            VehicleKind::sports,    VehicleKind::vintage, VehicleKind::minibus};

struct VehicleChoice {
  static constexpr int liveries = 4;

  VehicleKind kind = VehicleKind::hatchback;
  Color paint = palette::red;  ///< A bus goes by its livery instead.
  int livery = 1;              ///< Of a bus: 1 red, 2 yellow, 3 blue, 4 green.

  static VehicleChoice bus(int livery) { return {.kind = VehicleKind::bus, .livery = livery}; }
  /// A car for the streets: the same number always gives the same one, and numbers in a row differ clearly.
  static VehicleChoice car(int number);

  bool operator==(const VehicleChoice&) const = default;
};

/// Width, height and length in metres, without the mirrors.
Vec3 vehicle_size(VehicleKind kind);
/// On the ground just outside the door on its right-hand side, in the vehicle's space.
Vec3 vehicle_doorstep(VehicleKind kind);

/// The looks alone, facing +Z with the origin on the ground under its centre. Its children are "Body", with
/// "Body/Driver" to switch off in an empty vehicle, and "Wheels", whose children roll about their X axes.
Object& make_vehicle_model(Object& parent, const VehicleChoice& choice);

/// A model that the player can drive: with Rigidbody, BoxCollider, CarController, CarRecovery, CarEffects,
/// CameraSubject, head lamps, and a child "Horn" with an AudioSource. The pose is within `parent`.
Object& make_vehicle(Object& parent, const VehicleChoice& choice, const controllers::Pose& pose);

/// An empty vehicle as part of a larger mesh, for scenery.
void add_parked_vehicle(MeshKit& kit, const VehicleChoice& choice);

/// Slides a bus's door open or shut, with its sound. Other vehicles ignore it.
void set_door_open(Object& vehicle, bool open);

}  // namespace content
