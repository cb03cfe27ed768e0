#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace controllers {
using namespace engine;

/// A position and the way one faces there.
struct Pose {
  Vec3 position{0};
  float heading = 0;  ///< Degrees; 0 is +Z (north), 90 is +X (east).

  Vec3 forward() const { return direction_of(heading); }
  /// The point that is `offset` away for someone standing here: x to the right, y up, z ahead.
  Vec3 point(Vec3 offset) const {
    return position + right_of(forward()) * offset.x + y_axis * offset.y + forward() * offset.z;
  }
  Pose moved(Vec3 offset, float turn = 0) const { return {point(offset), heading + turn}; }
};

/// The ways of a world: straight two-way roads between junctions. A bend is a junction of two. Traffic keeps right.
class RoadGraph {
 public:
  enum class Kind {
    street,    ///< With pavements, markings and traffic.
    driveway,  ///< Through a yard or a car park; drivable, but without traffic.
    footpath,  ///< For walkers and cycles.
  };
  struct Road {
    int from, to;
    float width;  ///< From kerb to kerb, in metres.
    Kind kind;
  };
  /// The point of a road's centre line that is nearest to some position.
  struct Nearest {
    int road;
    Vec3 point;
    float distance;
  };
  struct Traveller {
    float turning_radius = 6;  ///< Corners are rounded to about this, in metres.
    bool uses_footpaths = false;
  };

  /// Joins the points by roads. A point that lies on an earlier road makes a junction with it; roads that merely
  /// cross do not meet.
  void add_way(const std::vector<Vec3>& points, float width, Kind kind = Kind::street);

  const std::vector<Vec3>& junctions() const { return junctions_; }
  const std::vector<Road>& roads() const { return roads_; }
  const std::vector<int>& roads_at(int junction) const { return roads_at_[size_t(junction)]; }
  Nearest nearest(Vec3 position, bool footpaths_count = false) const;

  /// The shortest way in the right-hand lane, as points a metre or two apart, from `start` to `goal`. It sets out the
  /// way that `start` faces and never turns round in the road, except at a dead end. With `arrival_heading` it
  /// reaches the goal facing that way. Empty when there is no way.
  std::vector<Vec3> route(const Pose& start, Vec3 goal, std::optional<float> arrival_heading,
                          const Traveller& traveller) const;

 private:
  int junction_at(Vec3 position);
  void add_road(const Road& road);

  std::vector<Vec3> junctions_;
  std::vector<Road> roads_;
  std::vector<std::vector<int>> roads_at_;
};

}  // namespace controllers
