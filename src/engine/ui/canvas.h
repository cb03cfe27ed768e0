#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace engine {

/// The top of a tree of widgets in the interface plane. Later children lie in front of earlier ones, and a canvas
/// of a higher order lies in front of one of a lower.
class Canvas final : public Component, public Listed<Canvas> {
 public:
  explicit Canvas(int order = 0) : Listed(this), order(order) {}

  /// The live ones.
  static std::vector<const Canvas*> back_to_front();

  /// Where its widgets lie in the interface plane, in place of their own world matrices. A canvas in the plane keeps
  /// them; one in the world is drawn, facing the viewer, where the main camera sees its object, and nothing while that
  /// point is behind the camera or there is no camera.
  std::optional<Mat4> to_plane() const;

  int order;
  /// Above 0, the canvas lies in the world: one interface unit covers this many metres there, so that it shrinks with
  /// distance; its local axes are the screen's, whichever way its object turns. It is drawn over the scene, so its
  /// own vehicle never hides it, and it takes no touches.
  float world_size = 0;
  /// Of a canvas in the world: the largest it grows near the camera, in interface units per unit.
  float largest_scale = 1;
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
