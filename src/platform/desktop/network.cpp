/*
 * Tells whether the machine has a network address, and runs web requests of which only success or
 * failure is kept. start hands a request to curl's multi interface and returns at once; the
 * transfers then move on only inside poll, which must therefore be called regularly. pending_
 * pairs each open handle with its callback until close frees it.
 */
#include "platform/desktop/network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {
namespace {

constexpr long timeout_seconds = 10;

// Claims every byte as handled, since curl aborts a transfer when the count returned is smaller.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

engine::Reachability local_reachability() {
  ifaddrs* addresses = nullptr;
  if (getifaddrs(&addresses) != 0) return engine::Reachability::none;
  bool is_connected = false;
  for (const ifaddrs* entry = addresses; entry; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Running must be set and loopback clear, so both flags are masked out and compared at once.
    const bool is_outward = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    is_connected |= is_outward && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(addresses);
  return is_connected ? engine::Reachability::local_network : engine::Reachability::none;
}

// Requests still open are dropped without a call to their callbacks.
PageRequests::~PageRequests() {
  while (!pending_.empty()) close(pending_.begin()->first);
  if (transfers_) curl_multi_cleanup(transfers_);
}

void PageRequests::start(const std::string& url, Done done) {
  if (!transfers_) transfers_ = curl_multi_init();
  CURL* request = curl_easy_init();
  curl_easy_setopt(request, CURLOPT_URL, url.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  // Without this a 404 answer would count as a success.
  curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(request, CURLOPT_TIMEOUT, timeout_seconds);
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, discard);
  curl_multi_add_handle(transfers_, request);
  pending_[request] = std::move(done);
}

void PageRequests::poll() {
  if (pending_.empty()) return;
  int remaining = 0;
  curl_multi_perform(transfers_, &remaining);
  while (const CURLMsg* ended = curl_multi_info_read(transfers_, &remaining)) {
    const bool succeeded = ended->data.result == CURLE_OK;
    // The result and the callback are taken out before close, which ends the life of both the
    // message and the map entry. Calling back last lets the callback start another request.
    const Done done = std::move(pending_[ended->easy_handle]);
    close(ended->easy_handle);
    done(succeeded);
  }
}

void PageRequests::close(CURL* request) {
  pending_.erase(request);
  curl_multi_remove_handle(transfers_, request);
  curl_easy_cleanup(request);
}

}  // namespace platform
