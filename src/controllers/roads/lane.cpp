/*
 * Builds the line of a lane from the corners of a centre line, and measures along such lines.
 * lane_along() drops coinciding corners, has shifted() move the rest sideways into sharp lane
 * corners, then rounds each with extend_round(). Every point goes in through extend(), which keeps
 * the spacing.
 */
#include "controllers/roads/lane.h"

namespace controllers {
namespace {

constexpr float point_spacing = 2;

Vec3 level_direction(Vec3 from, Vec3 to) { return normalize_or(flat(to - from), z_axis); }

/// The corners of the lane itself, still sharp.
std::vector<Vec3> shifted(const std::vector<LaneCorner>& corners, bool closed) {
  std::vector<Vec3> points;
  for (size_t i = 0, n = corners.size(); i < n; ++i) {
    const LaneCorner &before = corners[(i + n - 1) % n], &here = corners[i], &after = corners[(i + 1) % n];
    const Vec3 in = level_direction(before.position, here.position),
               out = level_direction(here.position, after.position);
    // An offset belongs to the stretch that leaves its corner, so the arriving stretch uses that
    // of the corner before.
    const Vec3 arriving = here.position + right_of(in) * before.offset;
    const Vec3 leaving = here.position + right_of(out) * here.offset;
    const float sine = glm::dot(right_of(in), out);
    // The neighbours wrap round, so an end of an open line has only one real stretch.
    if (!closed && (i == 0 || i == n - 1)) {
      points.push_back(i == 0 ? leaving : arriving);
    } else if (std::abs(sine) > 0.2f) {
      // Where the two shifted lines cross. Going +z then +x at offset 3, arriving (3, 0, 0) and
      // leaving (0, 0, -3) meet at (3, 0, -3). Below a sine of 0.2 the lines are so nearly
      // parallel that the crossing could lie far away.
      points.push_back(arriving - in * glm::dot(leaving - arriving, right_of(out)) / sine);
    } else if (glm::dot(in, out) < 0) {
      // Turning back, the lane changes to the other side of the centre line, so both points are
      // kept.
      points.insert(points.end(), {arriving, leaving});
    } else if (sine != 0 || before.offset != here.offset || before.position.y != here.position.y ||
               here.position.y != after.position.y) {
      // Nearly straight on, the midpoint will do. A corner that changes neither direction, offset
      // nor height is left out.
      points.push_back((arriving + leaving) / 2.f);
    }
  }
  return points;
}

void extend(std::vector<Vec3>& line, Vec3 point) {
  if (line.empty()) return line.push_back(point);
  const Vec3 from = line.back();
  // 5 m is divided into three steps. A point within 0.05 m of the last gives no steps and is not
  // added, which avoids doubled points where arcs meet.
  const int steps = int(std::ceil((glm::distance(from, point) - 0.05f) / point_spacing));
  for (int step = 1; step <= steps; ++step) line.push_back(glm::mix(from, point, float(step) / float(steps)));
}

/// A circular arc from `from` to `to`, which are equally far from `corner`.
void extend_round(std::vector<Vec3>& line, Vec3 from, Vec3 corner, Vec3 to, float turn_radians) {
  // With this weight on the middle point, the rational quadratic curve is an exact circular arc.
  // There is a step for every 10 degrees begun, so 45 degrees takes five.
  const float weight = std::cos(turn_radians / 2);
  const int steps = std::max(1, int(std::ceil(turn_radians / glm::radians(10.f))));
  for (int step = 0; step <= steps; ++step) {
    const float t = float(step) / float(steps), a = (1 - t) * (1 - t), b = 2 * t * (1 - t) * weight, c = t * t;
    extend(line, (from * a + corner * b + to * c) / (a + b + c));
  }
}

}  // namespace

std::vector<Vec3> lane_along(std::vector<LaneCorner> corners, float corner_radius, bool closed) {
  const auto coincide = [](const LaneCorner& a, const LaneCorner& b) {
    return flat_distance(a.position, b.position) < 0.1f;
  };
  // Run backwards, unique keeps the last of each group of coinciding corners, whose offset applies
  // to the stretch that follows.
  corners.erase(corners.begin(), std::unique(corners.rbegin(), corners.rend(), coincide).base());
  if (corners.size() < 2) return {};

  const std::vector<Vec3> sharp = shifted(corners, closed);
  std::vector<Vec3> line;
  for (size_t i = 0, n = sharp.size(); i < n; ++i) {
    const Vec3 before = sharp[(i + n - 1) % n], corner = sharp[i], after = sharp[(i + 1) % n];
    if (!closed && (i == 0 || i == n - 1)) {
      extend(line, corner);
      continue;
    }
    const Vec3 in = normalize_or(corner - before, z_axis), out = normalize_or(after - corner, in);
    // The lower bound holds the turn to about 172 degrees, so that the tangent below stays
    // moderate when the line doubles back.
    const float turn = std::acos(std::clamp(glm::dot(in, out), -0.99f, 1.f));
    // A stretch is shared with the corner at its other end, unless the line ends there.
    const float room_before = glm::distance(before, corner) * (!closed && i == 1 ? 1 : 0.5f);
    const float room_after = glm::distance(corner, after) * (!closed && i == n - 2 ? 1 : 0.5f);
    // A right angle at radius 6 is cut 6 m from the corner. If a shared stretch of 8 m leaves only
    // 4, the arc gets a radius of 4.
    const float cut = std::min({corner_radius * std::tan(turn / 2), room_before, room_after});
    extend_round(line, corner - in * cut, corner, corner + out * cut, turn);
  }
  if (closed) {
    // Fills the gap back to the start, then removes the repeated first point.
    extend(line, line.front());
    line.pop_back();
  }
  return line;
}

std::vector<Vec3> lane_round(const std::vector<Vec3>& corners, float offset, float corner_radius) {
  std::vector<LaneCorner> lane;
  for (const Vec3 corner : corners) lane.push_back({corner, offset});
  return lane_along(std::move(lane), corner_radius, true);
}

float length_of(const std::vector<Vec3>& line) {
  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
  return length;
}

// A negative distance gives the first point, and one past the end the last. The line must not be
// empty.
Vec3 point_along(const std::vector<Vec3>& line, float distance) {
  for (size_t i = 1; i < line.size(); ++i) {
    const float step = glm::distance(line[i - 1], line[i]);
    if (distance < step) return glm::mix(line[i - 1], line[i], clamp01(distance / step));
    distance -= step;
  }
  return line.back();
}

Vec3 nearest_on_segment(Vec3 from, Vec3 to, Vec3 position) {
  const Vec3 along = to - from;
  // The floor under the divisor makes a segment of no length return `from` instead of dividing
  // zero by zero.
  return from + along * clamp01(glm::dot(position - from, along) / std::max(glm::dot(along, along), 1e-9f));
}

}  // namespace controllers
