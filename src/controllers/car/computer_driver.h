#pragma once

#include <optional>

#include "controllers/car/car.h"

namespace controllers {

struct ComputerDriverSettings {
  float cruising_speed = 45;  ///< km/h
  float reach = 6;            ///< A waypoint nearer than this many metres has been passed.
  bool loops = true;          ///< Otherwise it stops at the last waypoint.
  float patience_seconds = 1.2f, backing_seconds = 1.6f;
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
