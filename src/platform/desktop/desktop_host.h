#pragma once

#include <SDL.h>

#include "engine/base/host.h"
#include "platform/desktop/network.h"
#include "platform/desktop/save_folder.h"
#include "platform/desktop/window.h"
#include "platform/shared/stand_in_keys.h"

namespace platform {

/// What the game asks of a desktop computer, and what the computer has to tell the game.
class DesktopHost final : public engine::Host {
 public:
  explicit DesktopHost(bool verbose) : verbose_(verbose) {}

  /// Passes on all that has happened since the last call.
  void deliver_events(const Window& window);
  bool wants_to_quit() const { return wants_to_quit_; }

  bool wants_debug_log() const override { return verbose_; }
  void log(engine::LogLevel level, std::string_view line) override;

  std::optional<std::string> read_file(const std::string& name) override { return folder_.read(name); }
  bool write_file(const std::string& name, std::string_view contents) override { return folder_.write(name, contents); }
  bool rename_file(const std::string& from, const std::string& to) override { return folder_.rename(from, to); }

  void open_in_browser(const std::string& url) override;
  engine::Reachability reachability() override { return local_reachability(); }
  void request_page(const std::string& url, std::function<void(bool)> done) override {
    requests_.start(url, std::move(done));
  }

  void show_keyboard(std::string_view text) override;
  void hide_keyboard() override;
  void show_cursor(bool visible) override { SDL_ShowCursor(visible); }
  void request_landscape() override {}
  void quit() override { wants_to_quit_ = true; }

 private:
  void deliver(const SDL_Event& event, const Window& window);
  void deliver_key(const SDL_KeyboardEvent& event);
  void edit_typed_text(SDL_Keycode key);

  SaveFolder folder_;
  PageRequests requests_;
  StandInKeys keys_;
  std::optional<std::string> typed_;  ///< While the keyboard serves a text field.
  bool verbose_;
  bool wants_to_quit_ = false;
};

}  // namespace platform
