/*
 * Offers the game to the page's JavaScript as a class named Game. The page makes one, calls start,
 * and then drives it through advance and the report functions. Calls about frames, background and
 * graphics go to loop_, which exists only after a start that returned an empty string, so they
 * must not come earlier. Fingers, tilt and text go straight to input(), keys through keys_, and
 * ended requests to host_.
 */
#include <emscripten/bind.h>
#include <emscripten/html5.h>

#include "platform/shared/game_loop.h"
#include "platform/shared/stand_in_keys.h"
#include "platform/web/web_host.h"

namespace platform {
namespace {

void open_graphics_context(bool smooth_edges) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  // Version 2 asks for WebGL 2, the counterpart of OpenGL ES 3.0.
  attributes.majorVersion = 2;
  // Without an alpha channel the canvas is opaque, and the page behind it cannot show through the
  // picture.
  attributes.alpha = false;
  attributes.antialias = smooth_edges;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#game", &attributes);
  // Emscripten reports failure as zero or a negative number.
  if (context <= 0) throw std::runtime_error("There is no WebGL 2 context.");
  emscripten_webgl_make_context_current(context);
}

/// The game as the page sees it. The page owns the main loop and the events (page/main.js).
class WebGame {
 public:
  WebGame(emscripten::val page, bool verbose) : host_(std::move(page), verbose) {}

  /// Returns why it could not start; nothing when it did.
  std::string start(double seed, bool smooth_edges) {
    try {
      // The context must be current before loop_ is made, since the renderer inside it is built at
      // once.
      open_graphics_context(smooth_edges);
      // JavaScript numbers arrive as doubles, which hold whole numbers exactly up to 2^53. The
      // seed must not be negative, as that conversion is undefined.
      loop_.emplace(uint64_t(seed));
      return "";
    } catch (const std::runtime_error& error) {
      // The message is returned because a C++ exception would not reach JavaScript as readable
      // text.
      return error.what();
    }
  }

  bool advance(double now, const Screen& screen) { return loop_->advance(now, screen); }
  void set_in_background(bool in_background) { loop_->set_in_background(in_background); }
  void lose_graphics() { loop_->lose_graphics(); }
  void restore_graphics() { loop_->restore_graphics(); }
  void finish_request(int request, bool succeeded) { host_.finish_request(request, succeeded); }

  void report_finger(FingerEvent::Phase phase, int finger, float x, float y) {
    input().report_finger(phase, finger, {x, y});
  }
  void report_tilt(float tilt) { input().report_tilt(tilt); }
  void report_text(std::string text, bool finished) { input().report_keyboard_text(std::move(text), finished); }
  bool report_key(const std::string& name, bool down) { return keys_.report(name, down); }
  void lose_focus() { keys_.lose_focus(); }

 private:
  // Declared before loop_ and so destroyed after it, which keeps the rule that a Host outlives the
  // GameLoop.
  WebHost host_;
  std::optional<GameLoop> loop_;
  StandInKeys keys_;
};

EMSCRIPTEN_BINDINGS(odd_jobs) {
  // The page passes a plain object for Screen, and embind refuses one that lacks any of these six
  // fields.
  emscripten::value_object<Screen>("Screen")
      .field("width", &Screen::width)
      .field("height", &Screen::height)
      .field("insetLeft", &Screen::inset_left)
      .field("insetRight", &Screen::inset_right)
      .field("insetTop", &Screen::inset_top)
      .field("insetBottom", &Screen::inset_bottom);
  emscripten::enum_<FingerEvent::Phase>("Phase")
      .value("down", FingerEvent::Phase::down)
      .value("move", FingerEvent::Phase::move)
      .value("up", FingerEvent::Phase::up)
      .value("cancel", FingerEvent::Phase::cancel);
  // Stands outside the class, so the page can call it before it makes a Game and use the answer to
  // choose smooth_edges. The plus sign turns the lambda into the plain function pointer that
  // embind expects.
  emscripten::function(
      "isSoftwareRenderer", +[](std::string name) { return is_software_renderer(name); });
  emscripten::class_<WebGame>("Game")
      .constructor<emscripten::val, bool>()
      .function("start", &WebGame::start)
      .function("advance", &WebGame::advance)
      .function("setInBackground", &WebGame::set_in_background)
      .function("loseGraphics", &WebGame::lose_graphics)
      .function("restoreGraphics", &WebGame::restore_graphics)
      .function("finishRequest", &WebGame::finish_request)
      .function("reportFinger", &WebGame::report_finger)
      .function("reportTilt", &WebGame::report_tilt)
      .function("reportText", &WebGame::report_text)
      .function("reportKey", &WebGame::report_key)
      .function("loseFocus", &WebGame::lose_focus);
}

}  // namespace
}  // namespace platform
