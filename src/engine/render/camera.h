#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {

/// Looks along its object's +Z. Of the live cameras the one with the greatest depth is seen (of equals, the newest);
/// an overlay camera above it is drawn on top.
class Camera final : public Component, public Listed<Camera> {
 public:
  Camera() : Listed(this) {}

  /// The camera whose picture fills the screen; empty when there is none.
  static Ref<Camera> main();
  /// The live camera with the greatest depth, overlay or not: the one that fingers reach through.
  static Ref<Camera> topmost();

  Mat4 view_matrix() const;
  Mat4 projection_matrix(float aspect) const;
  /// Between the world and the interface plane. A point behind the camera gets a negative z.
  Ray ray_through(Vec2 plane_point) const;
  Vec3 to_plane(Vec3 world_point) const;
  /// How many metres one unit of the interface plane covers at this distance in front of the camera.
  float metres_per_unit(float distance) const;

  float field_of_view = 55;     ///< Vertical, in degrees.
  float orthographic_size = 0;  ///< Half the height of the view in metres; 0 for perspective.
  float near_plane = 0.5f, far_plane = 400;
  int depth = 0;
  bool overlay = false;  ///< Draws no sky and leaves the picture below it.
};

}  // namespace engine
