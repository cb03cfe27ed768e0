#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace controllers {
using namespace engine;

/// Points joined by straight lines and measured along them, in metres.
class Polyline {
 public:
  Polyline() = default;
  Polyline(std::vector<Vec3> points, bool looped);

  bool looped() const { return looped_; }
  float length() const { return distances_.empty() ? 0 : distances_.back(); }
  /// A loop repeats its first point as its last.
  size_t size() const { return points_.size(); }
  float distance_of(size_t point) const { return distances_[point]; }
  /// A distance beyond an end goes round a loop and stops on an open line. It needs a point.
  Vec3 at(float distance) const;
  /// The direction of the chord that reaches `span` metres to both sides, which rounds the corners.
  Vec3 direction_at(float distance, float span) const { return at(distance + span) - at(distance - span); }

 private:
  std::vector<Vec3> points_;
  std::vector<float> distances_;
  bool looped_ = false;
};

/// The speed from which one can just stop within a distance.
inline float speed_to_stop_within(float distance, float braking) {
  return std::sqrt(2 * braking * std::max(0.f, distance));
}

}  // namespace controllers
