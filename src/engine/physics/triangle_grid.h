#pragma once

#include <optional>
#include <vector>

#include "engine/physics/shape_queries.h"

namespace engine::physics {

/// A large mesh's triangles, sorted into squares of its ground plan (X and Z), so that a short ray looks only at the
/// few near it. The ground that wheels roll on is such a mesh, and each wheel casts a ray down it twice a frame.
/// It finds what Bullet's own search of the mesh finds, since the same triangles are tested by the same means; only
/// where a ray meets two at exactly the same distance may it take the other of them.
class TriangleGrid {
 public:
  /// The corners of each triangle in turn, in the mesh's own space.
  explicit TriangleGrid(std::vector<btVector3> corners);

  /// False for a small mesh, and for one so crowded or so tall that its squares would hold too many triangles: Bullet's
  /// search serves those best.
  bool is_useful() const { return useful_; }
  /// The nearest triangle that the segment meets, in the mesh's own space, or none; and nothing at all when the
  /// segment spans more than one square, which Bullet's search does better.
  std::optional<std::optional<ShapeHit>> cast(const btVector3& from, const btVector3& to) const;

 private:
  static constexpr float square = 4;  ///< Metres.
  static constexpr size_t fewest_triangles = 256;
  /// At most this many triangles in a square on average, or the grid is no help.
  static constexpr float most_crowding = 12;

  /// A triangle's extent on the plan: lowest X and Z, then highest.
  struct Plan {
    float low_x, low_z, high_x, high_z;
  };

  std::vector<btVector3> corners_;
  std::vector<Plan> plans_;
  /// Keeps nothing, where the grid is no help.
  void release();

  btVector3 low_{0, 0, 0};
  int columns_ = 0, rows_ = 0;
  std::vector<uint32_t> starts_;     ///< Where each square's triangles begin in `triangles_`, and one more.
  std::vector<uint32_t> triangles_;  ///< By square, and in their order within each.
  bool useful_ = false;
};

}  // namespace engine::physics
