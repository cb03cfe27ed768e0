/*
 * Stands in for the machine by keeping files in a map and noting requests in public fields, which
 * the owner reads and sets. Constructing one makes it what host() returns, for as long as it is
 * the newest.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/base/host.h"

namespace engine {

/// A host without a machine: files in memory, no network, and a record of what was asked of it. For tests and tools.
class HeadlessHost : public Host {
 public:
  // Governs debug_log() alone; warnings are recorded either way.
  bool wants_debug_log() const override { return keeps_debug_lines; }
  void log(LogLevel level, std::string_view line) override {
    (level == LogLevel::warning ? warnings : debug_lines).emplace_back(line);
  }

  std::optional<std::string> read_file(const std::string& name) override {
    const auto file = files.find(name);
    return file == files.end() ? std::nullopt : std::optional(file->second);
  }
  bool write_file(const std::string& name, std::string_view contents) override {
    files[name] = contents;
    return true;
  }
  bool rename_file(const std::string& from, const std::string& to) override {
    // Taking the entry out first means that a missing `from` leaves `to` untouched and returns
    // false. Otherwise the contents replace whatever `to` held.
    auto file = files.extract(from);
    if (file) files[to] = std::move(file.mapped());
    return bool(file);
  }

  void open_in_browser(const std::string& url) override { opened_links.push_back(url); }
  Reachability reachability() override { return network; }
  void request_page(const std::string&, std::function<void(bool)> done) override {
    // Only stored, never called here: the owner calls it later with the result, which keeps the
    // rule that answers don't come within the request.
    page_requests.push_back(std::move(done));
  }

  void show_keyboard(std::string_view) override { keyboard_shown = true; }
  void hide_keyboard() override { keyboard_shown = false; }
  void show_cursor(bool) override {}
  void request_landscape() override {}
  void quit() override { quit_requested = true; }

  bool keeps_debug_lines = false;
  Reachability network = Reachability::none;
  std::map<std::string, std::string> files;
  std::vector<std::string> warnings, debug_lines, opened_links;
  std::vector<std::function<void(bool)>> page_requests;  ///< For the owner to answer.
  bool keyboard_shown = false, quit_requested = false;
};

}  // namespace engine
