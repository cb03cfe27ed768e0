#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace playtest {

/// A renderer without a window. It draws the running game at the size of its screen, whatever that is at the time.
class OffscreenDisplay {
 public:
  struct Settings {
    bool shadows = true;
    bool multisampled = false;  ///< 4x MSAA.
  };

  /// Throws std::runtime_error when the machine has no OpenGL ES 3.
  explicit OffscreenDisplay(Settings settings);
  ~OffscreenDisplay();

  /// Returns when the picture is finished.
  void draw(const engine::InterfacePicture& interface = {});
  /// Writes the last picture as a PNG.
  void save(const std::string& path) const { engine::save_png(renderer_.read_pixels(), path); }
  const engine::Renderer& renderer() const { return renderer_; }

 private:
  class Context;

  std::unique_ptr<Context> context_;
  engine::Renderer renderer_;
};

}  // namespace playtest
