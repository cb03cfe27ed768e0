/*
 * Opens an SDL window with an OpenGL ES 3.0 context, and converts between the window's units and
 * the picture's pixels. The constructor opens a plain window first to learn the renderer's name,
 * then on a graphics card opens another with smoothing, and goes back to a plain one if that
 * fails. The window stays hidden until this is settled. Video is declared before the window and
 * the context, so SDL shuts down after both are gone.
 */
#include "platform/desktop/window.h"

#include "engine/base/log.h"
#include "platform/shared/game_loop.h"

namespace platform {
namespace {

/// Of the current context.
std::string_view renderer_name() {
  constexpr unsigned gl_renderer = 0x1f01;
  // The function is looked up at run time and needs a current context, so call this only after
  // open has succeeded.
  const auto get_string = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  return get_string(gl_renderer);
}

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL falls back to a driver that draws where nobody can see it.
  const bool has_display = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
  // X11 is tried first; Wayland joins the list only when its variable is set.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // Otherwise SDL would also send each touch as a mouse event, and one finger would be reported
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(has_display ? formatted("The display cannot be opened ({}).", SDL_GetError())
                                         : "There is no display to open a window on. Try ./run web for a browser.");
  }
  // SDL 2 can switch text input on along with video. It stays off here until a text field asks for
  // it.
  SDL_StopTextInput();
}

Window::Window(const Options& options) {
  constexpr int smoothing_samples = 4;
  // Only a context can tell whether there is a graphics card, and only a new window can have more samples.
  bool is_open = open(options, 0);
  if (is_open && !is_software_renderer(renderer_name())) {
    is_open = open(options, smoothing_samples) || open(options, 0);
  }
  if (!is_open)
    throw std::runtime_error(formatted("The game needs OpenGL ES 3.0, which this display lacks ({}).", SDL_GetError()));
  debug_log("Drawing with {}.", renderer_name());
  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(window_.get(), 200, 200);
  SDL_ShowWindow(window_.get());
}

// Replaces the context and window with new ones and says whether both could be made. After a
// failure there is no context, so the caller must open again or give up.
bool Window::open(const Options& options, int samples) {
  // The old context has to go before the window it was made for.
  context_.reset();
  const std::pair<SDL_GLattr, int> attributes[] = {{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
                                                   {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
                                                   {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                                   {SDL_GL_RED_SIZE, 8},
                                                   {SDL_GL_GREEN_SIZE, 8},
                                                   {SDL_GL_BLUE_SIZE, 8},
                                                   {SDL_GL_DEPTH_SIZE, 24},
                                                   {SDL_GL_MULTISAMPLEBUFFERS, samples > 0},
                                                   {SDL_GL_MULTISAMPLESAMPLES, samples}};
  // SDL reads these when it creates the window and context, so they must be set before both.
  for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow("Odd Jobs", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                 options.height, flags));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  return context_ != nullptr;
}

Screen Window::screen() const {
  Screen screen;
  SDL_GL_GetDrawableSize(window_.get(), &screen.width, &screen.height);
  return screen;
}

Vec2 Window::to_pixel(int x, int y) const {
  int height = 1;
  SDL_GetWindowSize(window_.get(), nullptr, &height);
  // The mouse is measured in window units, which can be coarser than pixels. With a window 720
  // high and a picture 1440 high the factor is 2, so (100, 50) becomes (200, 100).
  return Vec2{x, y} * float(screen().height) / float(height);
}

bool Window::is_hidden() const {
  return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

}  // namespace platform
