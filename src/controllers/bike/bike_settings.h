#pragma once

#include "controllers/car/car_settings.h"

namespace controllers {

/// How a two-wheeler is built and how it feels. Its origin is on the ground; its mass is that of its Rigidbody, and
/// the handling does not depend on it.
struct BikeSettings {
  float front_axle = 0.75f, rear_axle = -0.7f;  ///< Along its Z axis, in metres.
  /// The springs stand this far apart across it: it is held upright, so they only keep it steady over bumps.
  float stance = 0.6f;

  float power = 30;        ///< The engine: each unit pulls `pull_per_power` metres a second, each second.
  float speed_limit = 60;  ///< km/h going forwards.
  float reverse_speed = 10;
  /// The higher gear that shift engages while it is held: it multiplies the speed limit and the pull.
  float shift_gear = 1.3f;
  float braking = 14, coasting = 1.8f, cornering = 14;  ///< Metres a second, each second.

  float turning_radius = 2.6f, steering_seconds = 0.18f;
  float spring_rate = 14;  ///< Radians a second: lower is softer.

  float most_lean = 38;        ///< Degrees of the model into a turn.
  float lean_seconds = 0.15f;  ///< How quickly the model follows the turn.

  static constexpr float pull_per_power = 0.22f;

  CarSettings chassis() const {
    return {.front_axle = front_axle,
            .rear_axle = rear_axle,
            .track = stance,
            .top_speed = speed_limit,
            .reverse_speed = reverse_speed,
            .acceleration = power * pull_per_power,
            .braking = braking,
            .coasting = coasting,
            .cornering = cornering,
            .turning_radius = turning_radius,
            .steering_seconds = steering_seconds,
            .spring_rate = spring_rate,
            .has_gearbox = true};
  }
};

/// A motorbike for the races: quick, and a little heavier in its steering.
inline constexpr BikeSettings motorbike{};
/// A bicycle for the trails: slower, and sharp in the turns.
inline constexpr BikeSettings bicycle{.front_axle = 0.55f,
                                      .rear_axle = -0.5f,
                                      .stance = 0.5f,
                                      .power = 22,
                                      .speed_limit = 38,
                                      .reverse_speed = 6,
                                      .shift_gear = 1.25f,
                                      .cornering = 16,
                                      .turning_radius = 2,
                                      .steering_seconds = 0.15f,
                                      .most_lean = 32};

}  // namespace controllers
