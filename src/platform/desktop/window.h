#pragma once

#include <SDL.h>

#include <memory>

#include "engine/input/input.h"
#include "platform/desktop/options.h"

namespace platform {

/// A window whose OpenGL ES 3.0 context is current.
class Window {
 public:
  /// Throws std::runtime_error, with a message for the player, when there is no display or no such context.
  explicit Window(const Options& options);

  engine::Screen screen() const;
  /// The pixel of the picture at a position that the mouse reports.
  engine::Vec2 to_pixel(int x, int y) const;
  bool is_hidden() const;
  void show_picture() { SDL_GL_SwapWindow(window_.get()); }

 private:
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }
  };

  bool open(const Options& options, int samples);

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace platform
