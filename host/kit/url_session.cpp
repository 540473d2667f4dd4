// URL sessions: address checks, worker threads, and the one completion of every task.
#include "host/kit/url_session.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "host/kit/main_queue.h"
#include "host/kit/run_loop.h"
#include "host/kit/url_address.h"

namespace kit {
namespace {

// Hands a result to the completion at most once, on the main queue.
class CompletionOnce {
 public:
  explicit CompletionOnce(DataTaskCompletion completion) : completion_(std::move(completion)) {}

  // The completion is swapped out under the lock, so a second deliver finds it empty and returns.
  // The post happens outside the lock, and the result is moved into the posted closure.
  void deliver(URLResult result) {
    DataTaskCompletion completion;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      completion.swap(completion_);
    }
    if (!completion) {
      return;
    }
    MainQueue::async([completion = std::move(completion), result = std::move(result)] {
      completion(result.data, result.response, result.error);
    });
  }

 private:
  std::mutex mutex_;
  DataTaskCompletion completion_;
};

// Only https passes. A text that does not parse (or the curl module missing) gives badURL; any
// other scheme, such as "http", gives unsupportedURL.
std::optional<URLError> addressError(const std::string& url) {
  const std::optional<std::string> scheme = webAddressScheme(url);
  if (!scheme) {
    return URLError{URLErrorCode::badURL, "The address does not parse: \"" + url + "\""};
  }
  if (*scheme != "https") {
    return URLError{URLErrorCode::unsupportedURL,
                    "Only https addresses are loaded: \"" + url + "\""};
  }
  return std::nullopt;
}

// Every throw becomes an unknown-error result, so the worker always reaches its deliver. With the
// 1 MiB default cap, a 1048577-byte body fails and a 1048576-byte one passes.
URLResult performGuarded(URLTransport& transport, const URLRequest& request,
                         const URLTransferSettings& settings) {
  URLResult result;
  try {
    result = transport.perform(request, settings);
  } catch (const std::exception& error) {
    return URLResult::failure(URLErrorCode::unknown,
                              std::string("The transfer failed: ") + error.what());
  } catch (...) {
    return URLResult::failure(URLErrorCode::unknown, "The transfer failed");
  }
  // The cap holds whatever the transport, so a fake cannot hand on more than the real one would.
  if (!result.error && result.data && result.data->size() > settings.maximumBodySize) {
    return URLResult::failure(URLErrorCode::dataLengthExceedsMaximum,
                              "The response body is larger than the limit of " +
                                  std::to_string(settings.maximumBodySize) + " bytes");
  }
  if (!result.error && !result.data) {
    result.data.emplace();  // a success always carries data, empty when the body was
  }
  return result;
}

}  // namespace

// Shared by the session and each of its tasks, so a task that outlives its session still finds the
// state and gets "session has ended". mutex_ guards the transport, the settings and the worker
// list.
class URLSessionState {
 public:
  URLSessionState() : curl_(makeCurlTransport()) {}

  ~URLSessionState() { stopAndJoin(); }

  void start(const URLRequest& request, DataTaskCompletion completion);
  void stopAndJoin();

  // An empty transport_ means libcurl, so nullptr is returned when curl was in use.
  std::shared_ptr<URLTransport> setTransport(std::shared_ptr<URLTransport> transport) {
    std::lock_guard<std::mutex> lock(mutex_);
    transport.swap(transport_);
    return transport;
  }
  void setCAFile(std::string path) {
    std::lock_guard<std::mutex> lock(mutex_);
    caFile_ = std::move(path);
  }
  void setMaximumBodySize(std::size_t bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    maximumBodySize_ = bytes;
  }

 private:
  // finished is set as the job's last step, which lets joinFinishedLocked join a thread without
  // waiting on it.
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };

  URLTransferSettings settingsLocked() const;
  void joinFinishedLocked();

  mutable std::mutex mutex_;
  std::shared_ptr<URLTransport> curl_;
  std::shared_ptr<URLTransport> transport_;
  std::string caFile_;
  std::size_t maximumBodySize_ = URLSession::kDefaultMaximumBodySize;
  std::vector<Worker> workers_;
  std::atomic<bool> stopping_{false};
};

// Call with mutex_ held. An empty CA path falls back to PDHOST_CA_FILE, read again at each start.
URLTransferSettings URLSessionState::settingsLocked() const {
  URLTransferSettings settings;
  settings.caFile = caFile_;
  if (settings.caFile.empty()) {
    if (const char* fromEnvironment = std::getenv("PDHOST_CA_FILE")) {
      settings.caFile = fromEnvironment;
    }
  }
  settings.maximumBodySize = maximumBodySize_;
  settings.stopping = &stopping_;
  return settings;
}

// Runs at each start, so threads that are done are joined and dropped instead of piling up in
// workers_.
void URLSessionState::joinFinishedLocked() {
  std::erase_if(workers_, [](Worker& worker) {
    if (!worker.finished->load()) {
      return false;
    }
    worker.thread.join();  // its last statement has run: this returns at once
    return true;
  });
}

void URLSessionState::start(const URLRequest& request, DataTaskCompletion completion) {
  auto once = std::make_shared<CompletionOnce>(std::move(completion));
  if (std::optional<URLError> error = addressError(request.url)) {
    once->deliver(URLResult{std::nullopt, std::nullopt, std::move(error)});
    return;
  }
  // The stopping check and the push_back sit under the same lock as stopAndJoin's swap, so no
  // worker is added after the list was taken.
  std::lock_guard<std::mutex> lock(mutex_);
  if (stopping_.load()) {
    once->deliver(URLResult::failure(URLErrorCode::cancelled, "The session has ended"));
    return;
  }
  joinFinishedLocked();
  const URLTransferSettings settings = settingsLocked();
  // Chosen now: a later setTransport does not reach a task already started.
  const std::shared_ptr<URLTransport> transport = transport_ ? transport_ : curl_;
  auto activity = std::make_shared<RunLoop::Activity>(RunLoop::main());
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // `settings.stopping` points into this state, which outlives the thread: stopAndJoin() joins it.
  auto job = [once, request, settings, transport, activity, finished]() mutable {
    once->deliver(performGuarded(*transport, request, settings));
    activity.reset();  // after the post, so a simulated clock never jumps past the result
    finished->store(true);
  };
  try {
    // When the thread cannot be created, std::thread throws system_error and the completion still
    // runs once, with an unknown error.
    workers_.push_back(Worker{std::thread(job), finished});
  } catch (const std::system_error& error) {
    once->deliver(URLResult::failure(URLErrorCode::unknown,
                                     std::string("The transfer cannot start: ") + error.what()));
  }
}

// The list is taken under the lock but joined outside it. A second call (the session's destructor,
// then this state's) finds the list empty.
void URLSessionState::stopAndJoin() {
  std::vector<Worker> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_.store(true);
    workers.swap(workers_);
  }
  for (Worker& worker : workers) {
    if (worker.thread.get_id() == std::this_thread::get_id()) {
      worker.thread.detach();  // a completion cannot run here, but never join oneself
    } else {
      worker.thread.join();
    }
  }
}

URLSessionDataTask::URLSessionDataTask(std::shared_ptr<URLSessionState> session, URLRequest request,
                                       DataTaskCompletion completion)
    : session_(std::move(session)),
      request_(std::move(request)),
      completion_(std::move(completion)) {}

// The completion is moved into the session state, so the task keeps none once resumed.
void URLSessionDataTask::resume() {
  if (resumed_) {
    return;
  }
  resumed_ = true;
  session_->start(request_, std::move(completion_));
}

URLSession& URLSession::shared() {
  // Built on first use; its destructor at exit stops and joins the workers. It is constructed
  // after libcurl (and the TLS library under it) has initialised, so it is destroyed before they
  // clean up.
  static URLSession session;
  return session;
}

URLSession::URLSession() : state_(std::make_shared<URLSessionState>()) {}

// Tasks may still hold the state, but stopping_ is now set, so any later resume delivers "session
// has ended" instead of starting a thread.
URLSession::~URLSession() {
  state_->stopAndJoin();
}

std::shared_ptr<URLSessionDataTask> URLSession::dataTask(URLRequest request,
                                                         DataTaskCompletion completion) {
  return std::make_shared<URLSessionDataTask>(state_, std::move(request), std::move(completion));
}

std::shared_ptr<URLTransport> URLSession::setTransport(std::shared_ptr<URLTransport> transport) {
  return state_->setTransport(std::move(transport));
}

void URLSession::setCAFile(std::string path) {
  state_->setCAFile(std::move(path));
}

void URLSession::setMaximumBodySize(std::size_t bytes) {
  state_->setMaximumBodySize(bytes);
}

}  // namespace kit
