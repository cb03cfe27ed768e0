#pragma once

#include "controllers/boat/boat_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"

namespace controllers {

/// Floats its object's Rigidbody on the water, rides the swell, and drives it by throttle and rudder. The water
/// holds the hull upright, so it heels into a turn but cannot capsize; out of the water it falls and slides like
/// anything else. A kinematic body is left alone.
class Boat final : public Behaviour {
 public:
  explicit Boat(const BoatSettings& settings = {}) : settings(settings) {}

  void on_create() override { body_ = object().get<Rigidbody>(); }
  void on_physics_step() override;

  /// km/h, never negative.
  float speed() const { return std::abs(forward_speed()); }
  /// km/h, negative astern.
  float forward_speed() const;
  /// Where the rudder is now, in -1..1.
  float rudder() const { return rudder_; }
  /// From 0 with the hull at rest in the water to 1 fully on the plane.
  float planing() const { return planing_; }
  /// The share of the hull's length that is in the water, 0 when it is out of it.
  float wetness() const { return wetness_; }
  bool is_afloat() const { return wetness_ > 0; }
  /// Where the water's surface is under a point of the map, now.
  float surface_at(Vec2 point) const;
  /// The steering, in -1..1, that heads it for a point ahead.
  float steer_towards(Vec3 point) const;
  /// At this many km/h, with the rudder hard over.
  float turning_radius_at(float kmh) const;

  BoatSettings settings;
  /// Stays as it is set, unless `steered_by_driver` hands the steering to the driving controls.
  BoatInput input;
  bool steered_by_driver = false;

 private:
  /// Returns the share of the hull in the water.
  float float_hull(float seconds);
  void drive(float seconds);
  void hold_upright(float seconds);

  Ref<Rigidbody> body_;
  float rudder_ = 0, planing_ = 0, wetness_ = 0;
  Vec2 surface_slope_{0};  ///< Along the hull and across it.
};

}  // namespace controllers
