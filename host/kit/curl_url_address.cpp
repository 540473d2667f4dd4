// The curl module's web address parser: libcurl's own, the one the transfers use.
#include "host/kit/url_address.h"

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <utility>

namespace kit {
namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct PartDeleter {
  void operator()(char* part) const { curl_free(part); }
};

std::optional<std::string> part(CURLU* url, CURLUPart which) {
  char* raw = nullptr;
  if (curl_url_get(url, which, &raw, 0) != CURLUE_OK || raw == nullptr) {
    return std::nullopt;
  }
  std::unique_ptr<char, PartDeleter> owned(raw);
  return std::string(raw);
}

}  // namespace

}  // namespace kit

bool pdhost_curl_web_address_scheme(const char* address, std::string* scheme) {
  using namespace kit;
  try {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    // Any scheme parses here, so that a caller can tell "not an address" from "not allowed".
    if (!url ||
        curl_url_set(url.get(), CURLUPART_URL, address, CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
      return false;
    }
    const std::optional<std::string> host = part(url.get(), CURLUPART_HOST);
    std::optional<std::string> found = part(url.get(), CURLUPART_SCHEME);
    if (!host || host->empty() || !found) {
      return false;
    }
    *scheme = std::move(*found);
    return true;
  } catch (...) {
    return false;  // no exception crosses into the host through a module's entry
  }
}
