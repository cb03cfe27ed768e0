#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace content::race {
using namespace engine;

/// On a computer rider's bike, while a rider rides it: it does not run into a slower bike in its path. It moves
/// aside to pass, away from the side on which the other bike lies, as far as the road allows, and brakes where it
/// cannot pass. It also brakes for a corner, down to a pace at which its tyres hold the turn. The heading is the
/// rider's own: it only slips sideways, so the rider's line stays as it was.
class KeepingClear final : public Behaviour {
 public:
  /// Metres between the middles of two bikes that pass each other clear.
  static constexpr float passing_gap = 1.5f;
  /// It looks this far ahead: metres, and seconds at its own speed on top.
  static constexpr float least_look = 5, look_seconds = 1.2f;
  static constexpr float aside_speed = 3;  ///< Metres a second.
  /// How far from the lane it may move aside: to its left, towards the middle of the road, and to its right, towards
  /// the kerb.
  static constexpr float most_left = 2.5f, most_right = 1.5f;
  /// Metres either way along it within which a bike rides alongside, where it cannot move aside into it.
  static constexpr float alongside = 2.5f;
  /// A bike ahead that is not this much slower, in metres a second, is no obstacle: it keeps its distance.
  static constexpr float closing = 0.5f;

  void on_update() override;

  std::vector<ObjectRef> bikes;  ///< Every racer's, this one's among them.
  std::vector<Vec3> lane;        ///< The racing line.
  float corner_pace = 12;        ///< Metres a second, the most at which it takes a corner.

 private:
  /// Metres from the lane, positive to the right.
  float off_the_lane(Vec3 position, Vec3 right) const;
  /// Whether it should brake, at `speed`, for the corner that it turns in or rides to.
  bool slows_for_a_corner(float speed) const;
};

}  // namespace content::race
