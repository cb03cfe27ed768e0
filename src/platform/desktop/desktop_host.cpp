/*
 * Empties SDL's event queue and turns what matters in it into reports to input(), key reports to
 * keys_ or a wish to quit. Keyboard events have two routes: while typed_ holds a string, presses
 * edit that string, and otherwise they reach keys_ as game keys. show_keyboard opens the text
 * route and hide_keyboard closes it. Page requests are polled after the events, so their callbacks
 * run once the input of that call has been reported.
 */
#include "platform/desktop/desktop_host.h"

#include "engine/base/log.h"

namespace platform {
namespace {

using namespace engine;
using Phase = FingerEvent::Phase;

constexpr int mouse_finger = 0;

void deliver_touch(const SDL_TouchFingerEvent& event, const Screen& screen) {
  // A touchpad's fingers are not on the picture.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Phase phase = event.type == SDL_FINGERDOWN ? Phase::down : event.type == SDL_FINGERUP ? Phase::up : Phase::move;
  // Touch fingers start at 1, so none can collide with the mouse's 0. Just the low 16 bits of
  // SDL's id count: id 65538 gives 1 + 2 = 3.
  const int finger = mouse_finger + 1 + uint16_t(event.fingerId);
  // SDL gives touch positions as fractions of the window: 0.5 across a picture 1280 wide is pixel
  // 640.
  input().report_finger(phase, finger, Vec2{event.x, event.y} * Vec2{screen.width, screen.height});
}

}  // namespace

void DesktopHost::deliver_events(const Window& window) {
  for (SDL_Event event; SDL_PollEvent(&event);) deliver(event, window);
  requests_.poll();
}

void DesktopHost::deliver(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_QUIT:
      return quit();
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keys_.lose_focus();
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_RIGHT)
        return input().report_secondary_button(event.button.state == SDL_PRESSED);
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return input().report_finger(event.button.state == SDL_PRESSED ? Phase::down : Phase::up, mouse_finger,
                                   window.to_pixel(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      // Motion is reported with no button held too, so this finger can move without having come
      // down.
      return input().report_finger(Phase::move, mouse_finger, window.to_pixel(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return deliver_touch(event.tfinger, window.screen());
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return deliver_key(event.key);
    case SDL_TEXTINPUT:
      // The whole text so far is reported, not just the new piece.
      if (typed_) input().report_keyboard_text(*typed_ += event.text.text);
      return;
  }
}

void DesktopHost::deliver_key(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  // Releases still go on to keys_, or a key held down when the text field opened would stay held.
  // Escape passes as well, so it keeps its meaning as a game key.
  if (typed_ && down && event.keysym.sym != SDLK_ESCAPE) return edit_typed_text(event.keysym.sym);
  if (!event.repeat) keys_.report(SDL_GetScancodeName(event.keysym.scancode), down);
}

void DesktopHost::edit_typed_text(SDL_Keycode key) {
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return input().report_keyboard_text(*typed_, true);
  if (key != SDLK_BACKSPACE || typed_->empty()) return;
  // Works on whole characters because one may take several bytes in UTF-8: "é" has two, and
  // cutting one off would leave broken text.
  std::u32string characters = to_characters(*typed_);
  characters.pop_back();
  typed_ = to_utf8(characters);
  input().report_keyboard_text(*typed_);
}

void DesktopHost::log(LogLevel level, std::string_view line) {
  std::FILE* stream = level == LogLevel::warning ? stderr : stdout;
  // A string_view need not end in a zero byte, so the length is passed along.
  std::fprintf(stream, "%.*s\n", int(line.size()), line.data());
  std::fflush(stream);
}

void DesktopHost::open_in_browser(const std::string& url) {
  // SDL hands the address to the desktop's opener as one argument; no shell parses it.
  if (SDL_OpenURL(url.c_str()) != 0) warn("{} cannot be opened ({}).", url, SDL_GetError());
}

void DesktopHost::show_keyboard(std::string_view text) {
  // When a field is already open, just its text is replaced.
  if (!typed_) SDL_StartTextInput();
  typed_ = text;
}

void DesktopHost::hide_keyboard() {
  typed_.reset();
  SDL_StopTextInput();
}

}  // namespace platform
