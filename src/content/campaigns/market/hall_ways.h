#pragma once

#include <vector>

#include "engine/base/math.h"

namespace content {
using namespace engine;

/// Finds ways for the cart across the market hall's floor, round the shelves.
class HallWays {
 public:
  /// `floor` is the part of the map that may be crossed.
  explicit HallWays(Rect floor) : floor_(floor) {}

  /// Something in the way, on the map; the cart keeps `clearance` from it.
  void block(Rect area) { blocked_.push_back(area); }

  /// Points a metre or so apart from `from` to `to`, round whatever is blocked and `also`; a straight line if there is
  /// no way.
  std::vector<Vec3> way(Vec3 from, Vec3 to, const std::vector<Rect>& also = {}) const;

  static constexpr float clearance = 0.9f;  ///< Half the cart's width, and a margin.
  static constexpr float cell = 0.5f;

 private:
  bool is_free(Vec2 point, const std::vector<Rect>& also) const;
  bool is_clear(Vec2 from, Vec2 to, const std::vector<Rect>& also) const;

  Rect floor_;
  std::vector<Rect> blocked_;
};

}  // namespace content
