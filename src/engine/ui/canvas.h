#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

/// The top of a tree of widgets in the interface plane. Later children lie in front of earlier ones, and a canvas
/// of a higher order lies in front of one of a lower.
class Canvas final : public Component, public Listed<Canvas> {
 public:
  explicit Canvas(int order = 0) : Listed(this), order(order) {}

  /// The live ones.
  static std::vector<const Canvas*> back_to_front();

  int order;
};

/// Keeps its object at a point of the safe area: (-1, -1) is the lower left corner, (0, 1) the middle of the top.
/// Its parent must lie at the centre of the plane.
class ScreenAnchor final : public Behaviour {
 public:
  explicit ScreenAnchor(Vec2 side) : side_(side) {}

  void on_late_update() override { place(); }

 private:
  void attached() override;
  void liveness_changed() override { place(); }
  void place();

  Vec2 side_;
};

}  // namespace engine
