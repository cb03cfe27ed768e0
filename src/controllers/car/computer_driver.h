#pragma once

#include <optional>

#include "controllers/car/car.h"

namespace controllers {

struct ComputerDriverSettings {
  float cruising_speed = 45;  ///< km/h
  float reach = 6;            ///< A waypoint nearer than this many metres has been passed.
  bool loops = true;          ///< Otherwise it stops at the last waypoint.
  float patience_seconds = 1.2f, backing_seconds = 1.6f;
  /// Above 0, it backs away for this long after it has come within `contact_distance` metres of its target, and
  /// then comes again: a car that rams. Traffic keeps 0.
  float recoil_seconds = 0;
  float contact_distance = 4.5f;
};

/// Drives the Car of its object at a target, or without one along waypoints, and backs out when it is stuck.
/// Disabling it lets go of the controls.
class ComputerDriver final : public Behaviour {
 public:
  explicit ComputerDriver(const ComputerDriverSettings& settings = {}) : settings(settings) {}

  void on_start() override { car_ = object().get<Car>(); }
  void on_update() override;

  ComputerDriverSettings settings;
  ObjectRef target;
  std::vector<Vec3> waypoints;
  size_t next_waypoint = 0;

 private:
  void liveness_changed() override;
  std::optional<Vec3> choose_goal();
  CarInput drive_towards(Vec3 goal) const;

  Ref<Car> car_;
  float stuck_ = 0, backing_ = 0;  ///< Seconds so far, and seconds to go.
};

}  // namespace controllers
