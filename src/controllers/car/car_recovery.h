#pragma once

#include <functional>

#include "controllers/car/chassis.h"
#include "controllers/roads/road_graph.h"

namespace controllers {

struct RecoverySettings {
  float lowest_height = -4;     ///< Below this it has left the world.
  float helpless_seconds = 2;   ///< Overturned, or lying with its wheels in the air.
  float straining_seconds = 2;  ///< Forwards and also backwards without getting anywhere: wedged.
};

/// On a car: puts it back on its wheels when it is overturned, wedged or has fallen out of the world.
class CarRecovery final : public Behaviour {
 public:
  explicit CarRecovery(const RecoverySettings& settings = {}) : settings(settings) {}

  void on_start() override;
  void on_update() override;

  void recover();
  int recoveries() const { return recoveries_; }

  RecoverySettings settings;
  /// Where it goes, given a place where it lately drove freely.
  std::function<Pose(const Pose& last_safe)> choose_place = [](const Pose& last_safe) { return last_safe; };

 private:
  Pose pose() const { return {object().position(), object().heading()}; }
  bool is_helpless(float seconds);
  bool is_wedged(float seconds);
  void remember_safe_place();

  Ref<Chassis> chassis_;
  Ref<Rigidbody> body_;
  Pose safe_, candidate_;
  Vec3 strain_origin_{0};
  float helpless_ = 0, strained_forwards_ = 0, strained_backwards_ = 0;
  int recoveries_ = 0;
};

}  // namespace controllers
