/*
 * Passes web links on to the host and warns about others.
 */
#include "engine/base/host.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

void open_link(const std::string& url) {
  const bool is_web_address = url.starts_with("http://") || url.starts_with("https://");
  // Spaces, control characters and bytes beyond ASCII all fail this test.
  const bool is_printable = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; });
  if (is_web_address && is_printable) {
    host().open_in_browser(url);
  } else {
    warn("Not opening \"{}\": only http and https links are opened.", url);
  }
}

}  // namespace engine
