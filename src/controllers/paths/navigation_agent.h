#pragma once

#include "controllers/paths/polyline.h"
#include "controllers/roads/road_graph.h"
#include "engine/scene/behaviour.h"

namespace controllers {

struct NavigationSettings {
  float speed = 9;                      ///< Metres a second.
  float acceleration = 4, braking = 7;  ///< Metres a second, each second.
  float stopping_distance = 10;         ///< It comes no nearer to its destination, in metres.
  RoadGraph::Traveller traveller{};
};

/// Moves its object over the roads towards a destination, which may be set anew in every frame.
class NavigationAgent final : public Behaviour {
 public:
  /// The roads must outlive it.
  explicit NavigationAgent(const RoadGraph& roads, const NavigationSettings& settings = {})
      : settings(settings), roads_(roads) {}

  void on_update() override;

  void set_destination(Vec3 destination) { destination_ = destination; }
  /// Metres a second.
  float current_speed() const { return speed_; }

  NavigationSettings settings;

 private:
  bool needs_plan() const;
  void plan();

  const RoadGraph& roads_;
  std::optional<Vec3> destination_, planned_for_;
  Polyline route_;
  float travelled_ = 0, speed_ = 0;
  double next_plan_ = 0;
};

}  // namespace controllers
