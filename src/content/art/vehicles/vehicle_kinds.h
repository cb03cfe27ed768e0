#pragma once

#include "content/art/vehicles/vehicles.h"
#include "controllers/car/car_effects.h"

namespace content {

/// What a model's builder draws into, all in the vehicle's space.
struct VehicleKits {
  MeshKit body, glass, driver, brake_lights, reversing_lights;
  MeshKit door_leaves[2];  ///< Of a sliding door: the rear one and the front one.
};

/// The measures that a vehicle's looks and its handling share, in metres.
struct VehicleFrame {
  Vec3 size;
  float front_axle, rear_axle;  ///< Along Z.
  float wheel_radius;
  float door;  ///< Along Z.
  bool has_one_front_wheel = false;

  float half_width() const { return size.x / 2; }
  float nose() const { return size.z / 2; }
  float tail() const { return -size.z / 2; }
  float wheel_width() const { return wheel_radius * 0.72f; }
  float arch_radius() const { return wheel_radius + 0.08f; }
  /// From the middle of a left wheel to the middle of a right one.
  float track() const { return size.x - wheel_width() + 0.04f; }
};

/// What vehicles of one weight class have in common.
struct VehicleClass {
  SoundPtr (*engine)();
  SoundPtr (*horn)();
  float braking, cornering, steering_seconds, spring_rate;  ///< As in CarSettings.
  controllers::CarEffectsSettings effects;
};

struct VehicleDesign {
  const char* name;
  void (*build)(VehicleKits&, const VehicleFrame&, const VehicleChoice&);
  VehicleFrame frame;
  const VehicleClass& weight_class;
  float mass;                                     ///< Kilograms.
  float top_speed, acceleration, turning_radius;  ///< As in CarSettings.

  controllers::CarSettings handling() const;
};

const VehicleDesign& design_of(VehicleKind kind);

}  // namespace content
