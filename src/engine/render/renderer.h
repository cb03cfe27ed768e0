#pragma once

#include <memory>

#include "engine/base/current.h"
#include "engine/render/camera.h"
#include "engine/render/interface_picture.h"
#include "engine/render/png.h"

namespace engine {

/// Draws the running game and changes nothing in it. An OpenGL ES 3.0 or WebGL 2 context must be current whenever it
/// is made, used or destroyed. After a lost context, destroy it first and then make a new one.
class Renderer : public Current<Renderer> {
 public:
  struct Settings {
    bool shadows = true;
    unsigned framebuffer = 0;  ///< Where draw() draws. Shadows get finer edges if it is multisampled.
  };
  /// Of all passes together.
  struct Statistics {
    int draw_calls = 0;
    int triangles = 0;
  };

  /// Throws std::runtime_error when the context cannot run the shaders.
  explicit Renderer(Settings settings);
  ~Renderer();

  /// Draws the scene, and the interface over it, at the size of input().screen().
  void draw(const InterfacePicture& interface);
  /// Of the last picture.
  Statistics statistics() const;
  /// The picture in the default framebuffer.
  Texture read_pixels() const;

 private:
  friend TexturePtr photograph(const Camera& camera, int width, int height);

  struct Passes;
  std::unique_ptr<Passes> passes_;
};

/// The scene as a camera, live or not, sees it at this moment. Blank when the game runs without a renderer.
TexturePtr photograph(const Camera& camera, int width, int height);

}  // namespace engine
