#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/current.h"

namespace engine {

enum class LogLevel { debug, warning };
enum class Reachability { none, carrier_data, local_network };

/// All that the engine asks of the machine it runs on. The shells and the tests implement it.
/// Every call and every callback happens on the main thread.
class Host : public Current<Host> {
 public:
  virtual ~Host() = default;

  virtual bool wants_debug_log() const = 0;
  virtual void log(LogLevel level, std::string_view line) = 0;

  /// The contents of a file of the game's own; nothing when there is none.
  virtual std::optional<std::string> read_file(const std::string& name) = 0;
  /// Returns once the contents are durable. A write that fails or is cut short may leave any part of them.
  virtual bool write_file(const std::string& name, std::string_view contents) = 0;
  /// Replaces `to` in one step.
  virtual bool rename_file(const std::string& from, const std::string& to) = 0;

  /// Is given http and https addresses only; components use open_link().
  virtual void open_in_browser(const std::string& url) = 0;
  virtual Reachability reachability() = 0;
  /// Requests a page; `done` hears in a later frame whether it came.
  virtual void request_page(const std::string& url, std::function<void(bool succeeded)> done) = 0;

  /// Opens the on-screen keyboard, where there is one. Typing arrives through Input.
  virtual void show_keyboard(std::string_view text) = 0;
  virtual void hide_keyboard() = 0;
  virtual void show_cursor(bool visible) = 0;
  /// Cheap enough to ask for in every frame.
  virtual void request_landscape() = 0;
  virtual void quit() = 0;
};

inline Host& host() { return Host::current(); }

/// Opens an http or https address outside the game, and refuses anything else with a warning.
void open_link(const std::string& url);

}  // namespace engine
