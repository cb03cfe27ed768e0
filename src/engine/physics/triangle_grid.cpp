/*
 * Sorts a mesh's triangles into squares on the x-z plan, so that a ray that stays within one
 * square tests only the triangles listed there. The lists lie end to end in triangles_, and
 * starts_ tells where each square's begins. The constructor gives up on meshes that a grid would
 * not help, leaving useful_ false. A cast that leaves its square is handed back unanswered for the
 * caller to do otherwise.
 */
#include "engine/physics/triangle_grid.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace engine::physics {
namespace {

/// Keeps the nearest hit, as Bullet's closest-hit search does: a later hit must be strictly nearer.
class Nearest final : public btTriangleRaycastCallback {
 public:
  Nearest(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to) {}

  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
    hit = ShapeHit{fraction, normal};
    // The returned fraction becomes the limit for the triangles that follow, so a farther one is
    // not reported.
    return fraction;
  }

  std::optional<ShapeHit> hit;
};

}  // namespace

TriangleGrid::TriangleGrid(std::vector<btVector3> corners) : corners_(std::move(corners)) {
  const size_t count = corners_.size() / 3;
  if (count < fewest_triangles) {
    release();
    return;
  }
  btVector3 high = corners_[0];
  low_ = corners_[0];
  for (const btVector3& corner : corners_) {
    low_.setMin(corner);
    high.setMax(corner);
  }
  // The extra one gives the highest corner a square of its own grid: an extent of 2.5 squares
  // makes 3 columns, and one of exactly 2 also makes 3, with the edge in column 2.
  columns_ = int(std::floor((high.x() - low_.x()) / square)) + 1;
  rows_ = int(std::floor((high.z() - low_.z()) / square)) + 1;
  // A few triangles spread far apart would make a grid of nothing but empty squares.
  if (double(columns_) * double(rows_) > 4.0 * double(count)) {
    release();
    return;
  }
  plans_.reserve(count);
  for (size_t triangle = 0; triangle < count; ++triangle) {
    btVector3 a = corners_[3 * triangle], b = a;
    for (size_t i = 1; i < 3; ++i) {
      a.setMin(corners_[3 * triangle + i]);
      b.setMax(corners_[3 * triangle + i]);
    }
    plans_.push_back({a.x(), a.z(), b.x(), b.z()});
  }
  const auto span_of = [&](size_t triangle) {
    // No triangle begins below low_, so these quotients are not negative and plain truncation
    // rounds them down.
    const Plan& plan = plans_[triangle];
    return std::array{int((plan.low_x - low_.x()) / square), int((plan.low_z - low_.z()) / square),
                      int((plan.high_x - low_.x()) / square), int((plan.high_z - low_.z()) / square)};
  };
  // Counted first, then filled, each square's triangles in the order of their index.
  std::vector<uint32_t> counts(size_t(columns_) * size_t(rows_) + 1, 0);
  // A triangle is counted in each square that its plan bounds touch. Counts go one place late, so
  // that their running sum gives the starts: squares with 2, 0 and 3 triangles store 0, 2, 0, 3,
  // which become 0, 2, 2, 5.
  for (size_t triangle = 0; triangle < count; ++triangle) {
    const auto [x0, z0, x1, z1] = span_of(triangle);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) ++counts[size_t(z) * size_t(columns_) + size_t(x) + 1];
  }
  starts_.resize(counts.size());
  std::partial_sum(counts.begin(), counts.end(), starts_.begin());
  const size_t occupied = size_t(std::count_if(counts.begin() + 1, counts.end(), [](uint32_t n) { return n > 0; }));
  // The average is taken over the squares in use, since empty ones would hide the crowding: 5
  // entries in 2 such squares make 2.5.
  useful_ = float(starts_.back()) <= most_crowding * float(std::max<size_t>(occupied, 1));
  if (!useful_) {
    release();
    return;
  }
  triangles_.resize(starts_.back());
  // Holds the next free place of each square. It is a copy, because starts_ must keep the
  // beginnings for cast().
  std::vector<uint32_t> filled(starts_.begin(), starts_.end() - 1);
  for (size_t triangle = 0; triangle < count; ++triangle) {
    const auto [x0, z0, x1, z1] = span_of(triangle);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x)
        triangles_[filled[size_t(z) * size_t(columns_) + size_t(x)]++] = uint32_t(triangle);
  }
}

// Leaves starts_ empty, so cast() must not be called afterwards; useful_ is what tells callers so.
void TriangleGrid::release() {
  useful_ = false;
  corners_ = {};
  plans_ = {};
  starts_ = {};
}

std::optional<std::optional<ShapeHit>> TriangleGrid::cast(const btVector3& from, const btVector3& to) const {
  // Floor matters below the grid's low corner: -0.5 must give square -1, where truncation would
  // give 0 and place the ray inside.
  const auto square_of = [&](float along, float start) { return int(std::floor((along - start) / square)); };
  const int x = square_of(from.x(), low_.x()), z = square_of(from.z(), low_.z());
  // This comes before the check of the grid's limits, since a segment with its start outside may
  // still end over the mesh. Once both ends share a square outside, it is a sure miss.
  if (x != square_of(to.x(), low_.x()) || z != square_of(to.z(), low_.z())) return std::nullopt;
  if (x < 0 || z < 0 || x >= columns_ || z >= rows_) return std::optional<ShapeHit>{};
  Nearest nearest(from, to);
  const float low_x = std::min(from.x(), to.x()), high_x = std::max(from.x(), to.x());
  const float low_z = std::min(from.z(), to.z()), high_z = std::max(from.z(), to.z());
  const size_t cell = size_t(z) * size_t(columns_) + size_t(x);
  // The next square's start is this one's end, which is why starts_ has one entry more than there
  // are squares.
  for (uint32_t i = starts_[cell]; i < starts_[cell + 1]; ++i) {
    const uint32_t triangle = triangles_[i];
    // A triangle that lies wholly beside the segment on the plan cannot meet it, but for the slight leeway that the
    // test of a triangle allows at its edges.
    constexpr float leeway = 0.01f;
    const Plan& plan = plans_[triangle];
    if (plan.high_x + leeway < low_x || plan.low_x - leeway > high_x || plan.high_z + leeway < low_z ||
        plan.low_z - leeway > high_z)
      continue;
    btVector3 corners[] = {corners_[3 * triangle], corners_[3 * triangle + 1], corners_[3 * triangle + 2]};
    nearest.processTriangle(corners, 0, int(triangle));
  }
  // The outer optional is filled even when nothing was hit, which tells the caller that the miss
  // is final.
  return nearest.hit;
}

}  // namespace engine::physics
