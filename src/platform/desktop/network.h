#pragma once

#include <curl/curl.h>

#include <functional>
#include <map>
#include <string>

#include "engine/base/host.h"

namespace platform {

/// Whether the machine has an address on any network but its own loopback.
engine::Reachability local_reachability();

/// Web requests that never hold up a frame.
class PageRequests {
 public:
  using Done = std::function<void(bool succeeded)>;

  PageRequests() = default;
  PageRequests(const PageRequests&) = delete;
  ~PageRequests();

  void start(const std::string& url, Done done);
  /// Calls back for those that have ended.
  void poll();

 private:
  void close(CURL* request);

  CURLM* transfers_ = nullptr;  ///< Made for the first request, since most runs have none.
  std::map<CURL*, Done> pending_;
};

}  // namespace platform
