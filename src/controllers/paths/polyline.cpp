/*
 * Keeps the running length at each point, so that a distance can be turned into a position by
 * binary search.
 */
#include "controllers/paths/polyline.h"

namespace controllers {

Polyline::Polyline(std::vector<Vec3> points, bool looped) : points_(std::move(points)), looped_(looped) {
  if (looped && !points_.empty()) points_.push_back(points_.front());
  for (size_t i = 0; i < points_.size(); ++i) {
    distances_.push_back(i == 0 ? 0 : distances_.back() + glm::distance(points_[i - 1], points_[i]));
  }
}

Vec3 Polyline::at(float distance) const {
  // Rounding down also wraps negative distances: -1 on a 10 m loop becomes 9.
  if (looped_ && length() > 0) distance -= std::floor(distance / length()) * length();
  if (distance <= 0) return points_.front();
  if (distance >= length()) return points_.back();
  // The returns above keep `next` between 1 and the last index. With lengths 0, 4, 10, a distance
  // of 5 gives 2, a sixth into the second stretch.
  const auto next = size_t(std::upper_bound(distances_.begin(), distances_.end(), distance) - distances_.begin());
  return glm::mix(points_[next - 1], points_[next], fraction_between(distances_[next - 1], distances_[next], distance));
}

}  // namespace controllers
