#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Names the buildings that nothing can be seen through, so that what stands behind them need not be drawn.
class Occluders final : public Component, public Listed<Occluders> {
 public:
  /// An opaque upright box that reaches down to the ground, in the world.
  struct Block {
    Vec3 top_centre;
    Vec2 size;  ///< Along its own X and Z.
    float heading = 0;
  };

  explicit Occluders(std::vector<Block> blocks) : Listed(this), blocks(std::move(blocks)) {}

  std::vector<Block> blocks;
};

/// How high the scene's occluders rise in each direction round an eye.
class Skyline {
 public:
  explicit Skyline(Vec3 eye);

  /// May err towards false.
  bool hides(Vec3 centre, Vec3 half_size) const;

 private:
  static constexpr int directions = 1024;

  /// The wall that rises most steeply in one direction.
  struct Wall {
    float slope = 0, distance = 0;
  };

  /// The first and last direction that enclose a box, unwrapped; its centre and half sides are seen from the eye.
  static std::pair<int, int> directions_round(Vec3 centre, Vec3 half_x, Vec3 half_z);
  void add(const Occluders::Block& block);

  Vec3 eye_;
  std::array<Wall, directions> walls_{};
};

}  // namespace engine
