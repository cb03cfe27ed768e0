#pragma once

#include "engine/base/math.h"

namespace controllers {
using namespace engine;

/// How a car is built and how it feels. Its origin is on the ground; its mass is that of its Rigidbody.
struct CarSettings {
  float front_axle = 1.3f, rear_axle = -1.3f;  ///< Along its Z axis, in metres.
  float track = 1.5f;                          ///< From the left wheels to the right ones.

  float top_speed = 80, reverse_speed = 22;  ///< km/h
  // In metres a second, each second:
  float acceleration = 6;  ///< From rest; it fades towards the top speed.
  float braking = 12;
  float coasting = 2.2f;  ///< The slowing with no pedal down.
  float cornering = 12;   ///< The sideways pull of a full-lock turn at speed.

  float turning_radius = 4.5f;    ///< Of the middle of the rear axle, at walking pace.
  float steering_seconds = 0.3f;  ///< From straight ahead to full lock. It comes back twice as fast.
  float spring_rate = 12;         ///< Radians a second: lower is softer.
  /// With a gearbox the driver reverses by a negative throttle; without, by holding the brake at a standstill.
  bool has_gearbox = false;
};

struct CarInput {
  float throttle = 0;  ///< -1..1. Against the way the car is rolling it brakes first.
  float brake = 0;     ///< 0..1
  float steer = 0;     ///< -1..1, positive to the right.
};

}  // namespace controllers
