// The real network under URL loading, the curl module: one libcurl transfer per task, locked to
// https.
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <string>

#include "host/kit/url_transport.h"

namespace kit {
namespace {

constexpr long kMaximumRedirects = 5;
constexpr double kDefaultTimeout = 60.0;
// A week: beyond any real use, and it keeps the conversion to milliseconds in range.
constexpr double kLongestTimeout = 7.0 * 86400.0;

// libcurl's global setup runs at most once per process, however many transports are made;
// std::call_once also makes any other thread that arrives meanwhile wait until it has finished.
void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Lets a unique_ptr own the easy handle, so every return from perform, early failures included,
// releases it.
struct EasyDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// The response as writeBody collects it: limit comes from settings.maximumBodySize, and overflowed
// records that the limit, not the network, stopped the transfer, so failureFor can report
// dataLengthExceedsMaximum.
struct Body {
  URLData bytes;
  std::size_t limit = 0;
  bool overflowed = false;
};

// libcurl's write callback. The test subtracts instead of adding so it cannot wrap: bytes.size()
// never exceeds limit, since a chunk that would pass it is refused whole. Example: limit 100, 90
// held, a 20-byte chunk: 20 > 10, so overflowed is set and 0 returned.
extern "C" std::size_t writeBody(char* chunk, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const std::size_t length = size * count;
  if (length > body->limit - body->bytes.size()) {
    body->overflowed = true;
    return 0;  // anything short of `length` makes libcurl stop the transfer
  }
  try {
    body->bytes.insert(body->bytes.end(), chunk, chunk + length);
  } catch (...) {
    return 0;  // an exception must not cross libcurl's C frames
  }
  return length;
}

// The progress callback: a non-zero return aborts the transfer with CURLE_ABORTED_BY_CALLBACK,
// which kErrorKinds maps to cancelled. A null flag means the transfer is never stopped this way.
extern "C" int checkStopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* stopping = static_cast<const std::atomic<bool>*>(user);
  return stopping != nullptr && stopping->load() ? 1 : 0;
}

// Only these two policies add the no-cache request header; every other policy sends no cache
// header at all.
bool ignoresCaches(URLRequestCachePolicy policy) {
  return policy == URLRequestCachePolicy::reloadIgnoringLocalCacheData ||
         policy == URLRequestCachePolicy::reloadIgnoringLocalAndRemoteCacheData;
}

// Zero, negative, NaN (the negated comparison catches it) and infinite intervals take the default.
// Example: 0.5 s gives 500 ms; 1e9 s is capped at a week, 604800000 ms; 1e-6 s truncates to 0 and
// is raised to 1, since libcurl reads zero as no timeout.
long timeoutMilliseconds(double seconds) {
  if (!(seconds > 0.0) || !std::isfinite(seconds)) {
    seconds = kDefaultTimeout;
  }
  return std::max(1L, static_cast<long>(std::min(seconds, kLongestTimeout) * 1000.0));
}

// Loopback addresses never go through a proxy; the user's own exceptions are kept.
std::string noProxyList() {
  // The loopback names are always in the list; the user's own entries, from no_proxy first and
  // otherwise NO_PROXY, go in front of them, and an empty variable counts as unset.
  std::string list = "localhost,127.0.0.1,::1";
  for (const char* name : {"no_proxy", "NO_PROXY"}) {
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
      return std::string(value) + "," + list;
    }
  }
  return list;
}

struct ErrorKind {
  CURLcode curlCode;
  URLErrorCode code;
  const char* text;
};

// Searched in order by failureFor; several libcurl codes share one URLErrorCode, and a code found
// nowhere here gives unknown with "The transfer failed".
constexpr std::array kErrorKinds{
    ErrorKind{CURLE_UNSUPPORTED_PROTOCOL, URLErrorCode::unsupportedURL,
              "Refused: only https is loaded, redirects included"},
    ErrorKind{CURLE_URL_MALFORMAT, URLErrorCode::badURL, "The address does not parse"},
    ErrorKind{CURLE_COULDNT_RESOLVE_HOST, URLErrorCode::cannotFindHost,
              "The server's name cannot be found"},
    ErrorKind{CURLE_COULDNT_CONNECT, URLErrorCode::cannotConnectToHost,
              "Cannot connect to the server"},
    ErrorKind{CURLE_OPERATION_TIMEDOUT, URLErrorCode::timedOut, "The request timed out"},
    ErrorKind{CURLE_PEER_FAILED_VERIFICATION, URLErrorCode::serverCertificateUntrusted,
              "The server's certificate is not trusted"},
    ErrorKind{CURLE_SSL_CONNECT_ERROR, URLErrorCode::secureConnectionFailed,
              "A secure connection cannot be made"},
    ErrorKind{CURLE_SSL_CACERT_BADFILE, URLErrorCode::secureConnectionFailed,
              "The file of trusted certificates cannot be read"},
    ErrorKind{CURLE_TOO_MANY_REDIRECTS, URLErrorCode::httpTooManyRedirects, "Too many redirects"},
    ErrorKind{CURLE_GOT_NOTHING, URLErrorCode::networkConnectionLost,
              "The server closed the connection without answering"},
    ErrorKind{CURLE_RECV_ERROR, URLErrorCode::networkConnectionLost, "The connection was lost"},
    ErrorKind{CURLE_SEND_ERROR, URLErrorCode::networkConnectionLost, "The connection was lost"},
    ErrorKind{CURLE_WEIRD_SERVER_REPLY, URLErrorCode::badServerResponse,
              "The server's answer is not HTTP"},
    ErrorKind{CURLE_ABORTED_BY_CALLBACK, URLErrorCode::cancelled, "The transfer was stopped"},
};

// Overflow is checked first: a refused chunk makes libcurl report a write error, and a size
// announced above CURLOPT_MAXFILESIZE_LARGE gives CURLE_FILESIZE_EXCEEDED, so both end in the same
// message.
URLResult failureFor(CURLcode curlCode, const char* detail, const Body& body) {
  if (body.overflowed || curlCode == CURLE_FILESIZE_EXCEEDED) {
    return URLResult::failure(
        URLErrorCode::dataLengthExceedsMaximum,
        "The response body is larger than the limit of " + std::to_string(body.limit) + " bytes");
  }
  URLErrorCode code = URLErrorCode::unknown;
  std::string text = "The transfer failed";
  for (const ErrorKind& kind : kErrorKinds) {
    if (kind.curlCode == curlCode) {
      code = kind.code;
      text = kind.text;
      break;
    }
  }
  // The error buffer's detail wins; it is zero-filled beforehand, so when libcurl wrote nothing it
  // reads as empty and the generic text for the code is used instead.
  const std::string why = *detail != '\0' ? detail : curl_easy_strerror(curlCode);
  return URLResult::failure(code, text + " (" + why + ")");
}

// Each perform builds its own easy handle, so transfers share nothing but the once-only global
// setup.
class CurlTransport final : public URLTransport {
 public:
  CurlTransport() { initialiseCurlOnce(); }

  URLResult perform(const URLRequest& request, const URLTransferSettings& settings) override;
};

URLResult CurlTransport::perform(const URLRequest& request, const URLTransferSettings& settings) {
  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) {
    return URLResult::failure(URLErrorCode::unknown, "The transfer cannot start");
  }
  CURL* curl = easy.get();
  // libcurl keeps the addresses of body, detail, headers and noProxy as options; they are locals
  // of this frame, so they live until curl_easy_perform has returned.
  Body body;
  body.limit = settings.maximumBodySize;
  std::array<char, CURL_ERROR_SIZE> detail{};
  std::unique_ptr<curl_slist, ListDeleter> headers;
  if (ignoresCaches(request.cachePolicy)) {
    headers.reset(curl_slist_append(nullptr, "Cache-Control: no-cache"));
  }
  const std::string noProxy = noProxyList();
  const long timeout = timeoutMilliseconds(request.timeoutInterval);

  // Every option is checked: a build of libcurl that refused one of the safety options must not
  // go on without it.
  CURLcode status = CURLE_OK;
  // After the first refused option no further one is set, and status keeps that first code for the
  // message below.
  const auto set = [&](CURLoption option, auto value) {
    if (status == CURLE_OK) {
      status = curl_easy_setopt(curl, option, value);
    }
  };
  set(CURLOPT_ERRORBUFFER, detail.data());
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_HTTPGET, 1L);
  set(CURLOPT_PROTOCOLS_STR, "https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaximumRedirects);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  // With a CA file given, the default certificate directory is cleared so that only the
  // certificates in that file are trusted.
  if (!settings.caFile.empty()) {
    set(CURLOPT_CAINFO, settings.caFile.c_str());
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));  // the file alone is trusted
  }
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_TIMEOUT_MS, timeout);
  set(CURLOPT_CONNECTTIMEOUT_MS, timeout);
  set(CURLOPT_MAXFILESIZE_LARGE,
      static_cast<curl_off_t>(
          std::min<std::size_t>(settings.maximumBodySize, std::numeric_limits<curl_off_t>::max())));
  set(CURLOPT_WRITEFUNCTION, &writeBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&body));
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, &checkStopping);
  set(CURLOPT_XFERINFODATA, static_cast<const void*>(settings.stopping));
  set(CURLOPT_NOPROXY, noProxy.c_str());
  set(CURLOPT_USERAGENT, "pdhost/1.0");
  if (headers) {
    set(CURLOPT_HTTPHEADER, headers.get());
  }
  if (status != CURLE_OK) {
    return URLResult::failure(
        URLErrorCode::unknown,
        std::string("The transfer cannot be set up safely (") + curl_easy_strerror(status) + ")");
  }

  // Blocks until the transfer ends, times out, overflows the limit or sees the stopping flag.
  const CURLcode code = curl_easy_perform(curl);
  if (code != CURLE_OK) {
    return failureFor(code, detail.data(), body);
  }
  URLResponse response;
  response.isHTTP = true;
  // An HTTP error status such as 404 still counts as success here: only a failed transfer returns
  // a failure.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
  const char* finalUrl = nullptr;
  // After redirects this is the last address loaded, not the one requested.
  if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &finalUrl) == CURLE_OK && finalUrl) {
    response.url = finalUrl;
  }
  return URLResult{std::move(body.bytes), std::move(response), std::nullopt};
}

}  // namespace

}  // namespace kit

// Each call makes a new transport; the caller takes ownership of it.
kit::URLTransport* pdhost_curl_transport() {
  return new kit::CurlTransport;
}
