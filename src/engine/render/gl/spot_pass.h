#pragma once

#include "engine/render/gl/objects.h"
#include "engine/render/gl/view.h"

namespace engine::gl {

/// Draws soft round spots: particles, the halos of lamps, and their pools of light.
class SpotPass {
 public:
  explicit SpotPass(Renderer::Statistics& statistics);

  /// Into the bound lamp map, which shows the world from above: the lamplight there, and in its opacity the height up
  /// to which that reaches.
  void draw_pools(const View& view);
  void draw_particles_and_halos(const View& view);

 private:
  struct Corner {
    Vec3 position;
    Vec3 shape;  ///< Where in the spot it is, in -1..1, and how hard the spot's edge is.
    Rgba8 color;
  };

  void add_spot(Vec3 centre, Vec3 right, Vec3 up, float hardness, Color color);
  void add_particles(const View& view, bool additive);
  void flush();

  Renderer::Statistics& statistics_;
  Program spot_program_, pool_program_;
  Geometry geometry_;
  std::vector<Corner> corners_;
};

}  // namespace engine::gl
