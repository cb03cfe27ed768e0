/*
 * Implements the engine's host interface in the browser by forwarding to one JavaScript object.
 * Answers come back from the call itself, except that a page request is split in two: its callback
 * waits in a map until finish_request() is called with the same number.
 */
#pragma once

#include <emscripten/val.h>

#include <map>

#include "engine/base/host.h"

namespace platform {

/// Passes what the game asks for on to the page's `host` object (page/host.js).
class WebHost final : public engine::Host {
 public:
  WebHost(emscripten::val page, bool verbose) : page_(std::move(page)), verbose_(verbose) {}

  /// The page's answer to request_page().
  void finish_request(int request, bool succeeded);

  bool wants_debug_log() const override { return verbose_; }
  void log(engine::LogLevel level, std::string_view line) override;

  std::optional<std::string> read_file(const std::string& name) override;
  bool write_file(const std::string& name, std::string_view contents) override;
  bool rename_file(const std::string& from, const std::string& to) override;

  void open_in_browser(const std::string& url) override { page_.call<void>("openLink", url); }
  engine::Reachability reachability() override;
  void request_page(const std::string& url, std::function<void(bool)> done) override;

  void show_keyboard(std::string_view text) override { page_.call<void>("showKeyboard", std::string(text)); }
  void hide_keyboard() override { page_.call<void>("hideKeyboard"); }
  void show_cursor(bool visible) override { page_.call<void>("showCursor", visible); }
  /// The page insists on landscape from the start.
  void request_landscape() override {}
  void quit() override { page_.call<void>("quit"); }

 private:
  emscripten::val page_;
  // Callbacks still waiting for an answer, by request number; an entry leaves when its answer
  // arrives.
  std::map<int, std::function<void(bool)>> requests_;
  // Raised before use, so the first request is number 1.
  int last_request_ = 0;
  bool verbose_;
};

}  // namespace platform
