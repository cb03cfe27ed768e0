#pragma once

#include "engine/render/gl/objects.h"

namespace engine::gl {

/// Soft blotches that repeat without a seam: the shapes of clouds, ripples and puddles.
TexturePtr make_noise();

/// Fills whatever the solid meshes have left with the sky, its clouds, and the sun or the moon and stars.
class SkyPass {
 public:
  SkyPass();

  void draw(Renderer::Statistics& statistics) const;

 private:
  Program program_;
  Geometry screen_;
};

}  // namespace engine::gl
