// URL sessions and their data tasks: one GET each, performed on a worker thread, its result
// handed to a completion on the main queue.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/kit/export.h"
#include "host/kit/url_request.h"
#include "host/kit/url_transport.h"

namespace kit {

// Receives a task's outcome: (data, response, error), as described by URLResult.
using DataTaskCompletion = std::function<void(const std::optional<URLData>& data,
                                              const std::optional<URLResponse>& response,
                                              const std::optional<URLError>& error)>;

class URLSessionState;

// One transfer. Nothing happens until resume(). Once resumed, its completion runs exactly once,
// on the main queue (kit::MainQueue), whatever happens: success, HTTP error status, refused or
// unparsable address, network or certificate failure, oversized body, a worker that cannot start.
// (The platform calls it on a background queue and the suite re-posts to the main queue at once;
// delivering on the main queue directly keeps that order and is what tests can observe.)
class PD_API URLSessionDataTask {
 public:
  URLSessionDataTask(std::shared_ptr<URLSessionState> session, URLRequest request,
                     DataTaskCompletion completion);

  // Starts the transfer; later calls do nothing. Call on the main thread.
  void resume();
  const URLRequest& request() const { return request_; }

 private:
  std::shared_ptr<URLSessionState> session_;
  URLRequest request_;
  DataTaskCompletion completion_;
  bool resumed_ = false;
};

// A session: its transport, its trust settings and its worker threads. Destroying a session (for
// the shared one, the end of the process) tells transfers in flight to stop and waits for their
// threads, so no worker outlives it.
class PD_API URLSession {
 public:
  // The process's session, as the platform's shared session.
  static URLSession& shared();

  URLSession();
  ~URLSession();
  URLSession(const URLSession&) = delete;
  URLSession& operator=(const URLSession&) = delete;

  std::shared_ptr<URLSessionDataTask> dataTask(URLRequest request, DataTaskCompletion completion);

  // The seam: replaces the network (nullptr restores libcurl). Returns the previous transport
  // (nullptr when it was libcurl). Tasks already resumed keep theirs.
  std::shared_ptr<URLTransport> setTransport(std::shared_ptr<URLTransport> transport);
  // The only certificate authorities to trust (a PEM file). Empty: the file named by the
  // environment variable PDHOST_CA_FILE when set, else the system's store.
  void setCAFile(std::string path);
  // The largest body accepted (default 1 MiB).
  void setMaximumBodySize(std::size_t bytes);

  static constexpr std::size_t kDefaultMaximumBodySize = 1024 * 1024;

 private:
  std::shared_ptr<URLSessionState> state_;
};

}  // namespace kit
