#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/worlds/world.h"

namespace content::site {

/// A way for the guide where the roads do not go, driven as a turtle would: straight on, or round to the right (degrees
/// above 0) or to the left.
class Way {
 public:
  explicit Way(const Pose& from) : pose_(from) { points_.push_back(from.position); }

  Way& straight(float metres) {
    const int steps = std::max(1, int(std::ceil(metres)));
    for (int step = 0; step < steps; ++step) add(metres / float(steps), 0);
    return *this;
  }
  Way& turn(float degrees, float radius) {
    const float length = std::abs(degrees) * pi / 180 * radius;
    const int steps = std::max(2, int(std::ceil(length)));
    for (int step = 0; step < steps; ++step) add(length / float(steps), degrees / float(steps));
    return *this;
  }
  /// Straight on until level with `z`, along a way that runs north or south.
  Way& until(float z) { return straight(std::abs(z - pose_.position.z)); }

  const Pose& pose() const { return pose_; }
  std::vector<Vec3> points() const { return points_; }

 private:
  void add(float metres, float degrees) {
    pose_.heading += degrees / 2;
    pose_.position += pose_.forward() * metres;
    pose_.heading += degrees / 2;
    points_.push_back(pose_.position);
  }

  Pose pose_;
  std::vector<Vec3> points_;
};

}  // namespace content::site
