#pragma once

#include <string>
#include <vector>

#include "controllers/minimap/minimap.h"
#include "controllers/roads/road_graph.h"
#include "game/core/player.h"

namespace game {

/// Marks its object as the player's next step for as long as it is live. It faces the way one should arrive.
class Goal final : public Component, public Listed<Goal> {
 public:
  explicit Goal(std::string hint) : Listed(this), hint(std::move(hint)) {}

  std::string hint;  ///< What to do, in one line.
  /// The way there, where it does not run along the roads: points a metre or two apart.
  std::vector<Vec3> way;
  float look_ahead = 26;  ///< The guide arrow points this many metres ahead along the route.
};

/// Finds the way from the player to the live goal, and keeps its object a little ahead on that way, for the guide
/// arrow to look at. A driver is led along the roads, a walker, a boat or a car afloat straight there, and any of them
/// along the goal's own way where it has one.
class RouteGuide final : public Behaviour, public Listed<RouteGuide> {
 public:
  /// The roads must outlive it.
  RouteGuide(const controllers::RoadGraph& roads, Player& player) : Listed(this), roads_(roads), player_(player) {}

  void on_update() override;

  Ref<Goal> goal() const { return goal_; }
  /// From near the player to the goal; empty without one.
  const std::vector<Vec3>& route() const { return route_; }

  Ref<controllers::Minimap> minimap;  ///< Shows the route.

 private:
  void drop_passed_points(Vec3 position);
  bool has_strayed(const controllers::Pose& pose) const;
  void plan(const controllers::Pose& pose);

  const controllers::RoadGraph& roads_;
  Ref<Player> player_;
  Ref<Goal> goal_;
  std::vector<Vec3> route_;
  double next_plan_ = 0;
};

}  // namespace game
