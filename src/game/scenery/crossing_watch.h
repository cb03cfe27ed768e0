#pragma once

#include "game/scenery/route_guide.h"

namespace game {

/// Looks both ways for a slow player whom the traffic does not wait for: is a car going to be on the route just when
/// the player gets there?
class CrossingWatch final : public Behaviour {
 public:
  enum class Danger { none, from_left, from_right };

  /// `speed` is the player's, in metres a second.
  CrossingWatch(const controllers::RoadGraph& roads, RouteGuide& guide, float speed)
      : roads_(roads), guide_(guide), speed_(speed) {}

  void on_update() override;

  Danger danger() const { return danger_; }
  /// Metres from a position to the nearest street's kerb; negative in the street.
  float distance_to_street(Vec3 position) const;

 private:
  Danger look() const;

  const controllers::RoadGraph& roads_;
  Ref<RouteGuide> guide_;
  float speed_;
  Danger danger_ = Danger::none;
};

}  // namespace game
