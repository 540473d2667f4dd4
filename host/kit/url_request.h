// The values of URL loading: a request, the response, the error and a transfer's whole result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/kit/export.h"

namespace kit {

using URLData = std::vector<std::uint8_t>;

// How a request treats cached data. The stand-in keeps no cache, so every policy loads from the
// network; the ones that ignore caches also ask the server's side to ("Cache-Control: no-cache").
enum class URLRequestCachePolicy : int {
  useProtocolCachePolicy = 0,
  reloadIgnoringLocalCacheData = 1,
  returnCacheDataElseLoad = 2,
  returnCacheDataDontLoad = 3,
  reloadIgnoringLocalAndRemoteCacheData = 4,
  reloadRevalidatingCacheData = 5,
};

// A GET of `url`. A timeout that is not a positive number means the platform's 60 seconds.
struct PD_API URLRequest {
  std::string url;
  URLRequestCachePolicy cachePolicy = URLRequestCachePolicy::useProtocolCachePolicy;
  double timeoutInterval = 60.0;
};

struct PD_API URLResponse {
  long statusCode = 0;
  bool isHTTP = false;
  std::string url;  // the address finally answered, after redirects
};

// Error codes, numbered as the platform numbers them.
enum class URLErrorCode : int {
  unknown = -1,
  cancelled = -999,
  badURL = -1000,
  timedOut = -1001,
  unsupportedURL = -1002,
  cannotFindHost = -1003,
  cannotConnectToHost = -1004,
  networkConnectionLost = -1005,
  httpTooManyRedirects = -1007,
  badServerResponse = -1011,
  dataLengthExceedsMaximum = -1103,
  secureConnectionFailed = -1200,
  serverCertificateUntrusted = -1202,
};

struct PD_API URLError {
  URLErrorCode code = URLErrorCode::unknown;
  std::string description;
};

// What a finished transfer hands to its completion. On an error there is no data (a response may
// still be present); without an error there are a response and data (possibly empty).
struct PD_API URLResult {
  std::optional<URLData> data;
  std::optional<URLResponse> response;
  std::optional<URLError> error;

  static URLResult failure(URLErrorCode code, std::string description) {
    return URLResult{std::nullopt, std::nullopt, URLError{code, std::move(description)}};
  }
};

}  // namespace kit
