#pragma once

#include <vector>

#include "engine/base/math.h"

namespace controllers {
using namespace engine;

/// A corner of a centre line, and how far to its right the lane runs from there to the next corner.
struct LaneCorner {
  Vec3 position;
  float offset;
};

/// The line beside a centre line, with its corners rounded, as points at most two metres apart.
/// A closed lane does not repeat its first point.
std::vector<Vec3> lane_along(std::vector<LaneCorner> corners, float corner_radius, bool closed);
/// A closed lane at one offset all the way round.
std::vector<Vec3> lane_round(const std::vector<Vec3>& corners, float offset, float corner_radius);

float length_of(const std::vector<Vec3>& line);
/// The point that far along a line, or its nearer end.
Vec3 point_along(const std::vector<Vec3>& line, float distance);
Vec3 nearest_on_segment(Vec3 from, Vec3 to, Vec3 position);

}  // namespace controllers
