/*
 * Calls from the engine become named method calls on a JavaScript object, with string views copied
 * into std::string first. Page requests are answered later, by number.
 */
#include "platform/web/web_host.h"

namespace platform {

using namespace engine;

void WebHost::log(LogLevel level, std::string_view line) {
  page_.call<void>(level == LogLevel::warning ? "warn" : "debug", std::string(line));
}

std::optional<std::string> WebHost::read_file(const std::string& name) {
  // A JavaScript null becomes nullopt, so an empty file still comes back as an empty string.
  const auto contents = page_.call<emscripten::val>("readFile", name);
  return contents.isNull() ? std::nullopt : std::optional(contents.as<std::string>());
}

bool WebHost::write_file(const std::string& name, std::string_view contents) {
  return page_.call<bool>("writeFile", name, std::string(contents));
}

bool WebHost::rename_file(const std::string& from, const std::string& to) {
  return page_.call<bool>("renameFile", from, to);
}

Reachability WebHost::reachability() {
  if (!page_.call<bool>("isOnline")) return Reachability::none;
  return page_.call<bool>("isOnCarrierData") ? Reachability::carrier_data : Reachability::local_network;
}

void WebHost::request_page(const std::string& url, std::function<void(bool)> done) {
  // Stored before the page is called, so an answer given during that very call still finds its
  // callback.
  requests_[++last_request_] = std::move(done);
  page_.call<void>("requestPage", url, last_request_);
}

void WebHost::finish_request(int request, bool succeeded) {
  // extract() takes the entry out before running it, so an unknown or repeated number does
  // nothing.
  if (const auto entry = requests_.extract(request)) entry.mapped()(succeeded);
}

}  // namespace platform
