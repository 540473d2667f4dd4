// The seam under URL loading: what performs one transfer (libcurl, or a test's fake network).
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

#include "host/kit/export.h"
#include "host/kit/lazy_module.h"
#include "host/kit/url_request.h"

namespace kit {

// What a transfer needs besides its request, fixed when the task is resumed.
struct PD_API URLTransferSettings {
  // A PEM file of the only certificate authorities to trust; empty for the system's store.
  std::string caFile;
  // The largest body accepted; a longer one ends the transfer with dataLengthExceedsMaximum.
  std::size_t maximumBodySize = 1024 * 1024;
  // Becomes true when the process is ending: a transport should give up soon after.
  const std::atomic<bool>* stopping = nullptr;
};

class PD_API URLTransport {
 public:
  virtual ~URLTransport() = default;
  // host: on a worker thread, once per resumed task, with an https address that parses. Returns
  // the whole result; should not throw (a throw is reported as an unknown error).
  virtual URLResult perform(const URLRequest& request, const URLTransferSettings& settings) = 0;
};

// The real network: libcurl (opened from its module at the first transfer), GET only, https only
// (redirects included), certificates always verified, the request's timeout, the body size cap,
// "Cache-Control: no-cache" for policies that ignore caches, at most five redirects. When the curl
// module cannot be opened, every transfer fails with an unknown error saying so.
PD_API std::shared_ptr<URLTransport> makeCurlTransport();

}  // namespace kit

// The curl module's entry: a new transport, owned by the caller.
extern "C" PD_MODULE_ENTRY kit::URLTransport* pdhost_curl_transport();
