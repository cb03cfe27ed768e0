#pragma once

#include "engine/render/gl/uploads.h"

namespace engine::gl {

/// Draws the interface over the bound picture.
class InterfacePass {
 public:
  InterfacePass();

  void draw(const InterfacePicture& picture, float aspect, Uploads& uploads, Renderer::Statistics& statistics);

 private:
  Program program_;
  GLint plane_to_clip_;
  Geometry geometry_;
};

}  // namespace engine::gl
