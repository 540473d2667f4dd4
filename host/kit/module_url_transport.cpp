// The URL transport of libpdhost: the curl module's, opened at the first transfer.
#include <memory>
#include <mutex>
#include <string>

#include "host/kit/lazy_module.h"
#include "host/kit/url_transport.h"

namespace kit {
namespace {

class ModuleTransport final : public URLTransport {
 public:
  URLResult perform(const URLRequest& request, const URLTransferSettings& settings) override {
    std::string error;
    URLTransport* transport = opened(error);
    if (transport == nullptr) {
      return URLResult::failure(URLErrorCode::unknown, error);
    }
    return transport->perform(request, settings);
  }

 private:
  // The module's transport, made once; nullptr (with the reason) while the module cannot open.
  URLTransport* opened(std::string& error) {
    const std::lock_guard lock(mutex_);
    if (!transport_) {
      if (auto* make = moduleEntry<decltype(pdhost_curl_transport)>(
              Module::urlLoading, "pdhost_curl_transport", error)) {
        transport_.reset(make());
      }
    }
    return transport_.get();
  }

  std::mutex mutex_;
  std::unique_ptr<URLTransport> transport_;
};

}  // namespace

std::shared_ptr<URLTransport> makeCurlTransport() {
  return std::make_shared<ModuleTransport>();
}

}  // namespace kit
