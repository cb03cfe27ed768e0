#pragma once

#include "engine/base/math.h"

namespace controllers {
using namespace engine;

/// How a boat is built and how it handles. Its origin is the bottom of its keel, under the middle of the hull; its
/// mass is that of its Rigidbody.
struct BoatSettings {
  float length = 5, beam = 2;  ///< Of the hull at the waterline, in metres.
  float draught = 0.35f;       ///< How deep the keel lies at rest, in metres.
  float water_level = 0;       ///< The height of the calm water.
  float swell = 1;             ///< How much of the sea's swell it rides: 0 on a calm pond.

  float top_speed = 45, reverse_speed = 10;  ///< km/h
  // In metres a second, each second:
  float acceleration = 4;  ///< From rest; it fades towards the top speed.
  float coasting = 0.5f;   ///< The water's hold on a hull at rest, growing with speed by `drag` a second.
  float drag = 0.22f;
  float keel_grip = 5;  ///< How fast sideways drift dies away.
  float cornering = 9;  ///< The sideways pull of a full-rudder turn at speed.

  float turning_radius = 5;  ///< At low speed, with the rudder hard over.
  float prop_wash = 2.5f;    ///< At a standstill the propeller still steers as if it went this many metres a second.
  float steering_seconds = 0.25f;  ///< From amidships to hard over.
  float turning_grip = 2.5f;       ///< Radians a second, each second.

  // Degrees:
  float lean = 2.2f;       ///< Of roll into a turn, for each radian a second of turn and metre a second of speed...
  float most_lean = 14;    ///< ...up to this.
  float planing_trim = 4;  ///< Of bow up while it planes.
  float planing_share = 0.45f;  ///< Of the top speed, from which it climbs out of the water...
  float planing_rise = 0.45f;   ///< ...and rides this much of its draught higher.
};

struct BoatInput {
  float throttle = 0;  ///< -1 full astern .. 1 full ahead.
  float steer = 0;     ///< -1..1, positive to the right.
};

}  // namespace controllers
