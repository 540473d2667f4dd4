// A small HTTPS server on the loopback address for tests of URL loading, with a certificate
// authority made when the server starts, a plain HTTP server, and loopback ports that refuse or
// never answer.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace pdtest {

struct CannedResponse {
  int status = 200;
  std::string body;
  // Extra header lines, such as {"Location", "https://..."}.
  std::vector<std::pair<std::string, std::string>> headers;
  // False: no Content-Length; the body ends when the connection closes.
  bool sendLength = true;
};

struct ReceivedRequest {
  std::string method;
  std::string target;
  std::vector<std::string> headerLines;  // as sent, without line ends

  // True when a header `name` (any case) has exactly `value`.
  bool hasHeader(const std::string& name, const std::string& value) const;
};

// Serves canned responses per path on https://127.0.0.1:<port>/, one connection at a time, each
// closed after its answer. Unknown paths get 404. Its certificate names 127.0.0.1 and localhost
// and is signed by a certificate authority of its own, made at construction (EC P-256, a day of
// validity); caFile() holds that authority's certificate. Every socket read and write is bounded
// by a few seconds, so a stuck client cannot hang a test.
class HttpsServer {
 public:
  // Writes the authority's certificate into `folder`.
  explicit HttpsServer(const std::filesystem::path& folder);
  ~HttpsServer();
  HttpsServer(const HttpsServer&) = delete;
  HttpsServer& operator=(const HttpsServer&) = delete;

  void route(const std::string& path, CannedResponse response);
  int port() const { return port_; }
  // "https://127.0.0.1:<port><path>".
  std::string url(const std::string& path) const;
  const std::filesystem::path& caFile() const { return caFile_; }
  std::vector<ReceivedRequest> requests() const;

  struct Tls;  // the OpenSSL objects

 private:
  void serve();
  void answer(int client);
  CannedResponse responseFor(const std::string& target) const;

  std::unique_ptr<Tls> tls_;
  std::filesystem::path caFile_;
  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, CannedResponse> routes_;
  std::vector<ReceivedRequest> requests_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// Serves one canned response to every request on plain http://127.0.0.1:<port>/, one connection
// at a time, each closed after its answer: the target of a redirect that must never be followed,
// which would answer if it were. Socket reads and writes are bounded like the HTTPS server's.
class PlainHttpServer {
 public:
  explicit PlainHttpServer(CannedResponse response);
  ~PlainHttpServer();
  PlainHttpServer(const PlainHttpServer&) = delete;
  PlainHttpServer& operator=(const PlainHttpServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port><path>".
  std::string url(const std::string& path) const;
  std::vector<ReceivedRequest> requests() const;

 private:
  void serve();
  void answer(int client);

  CannedResponse response_;
  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<ReceivedRequest> requests_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// A loopback port that is bound but neither listens nor, when `listen` is true, ever accepts:
// without listening a connection is refused; listening, the connection opens and then nothing
// answers, so the client times out.
class LoopbackPort {
 public:
  explicit LoopbackPort(bool listen);
  ~LoopbackPort();
  LoopbackPort(const LoopbackPort&) = delete;
  LoopbackPort& operator=(const LoopbackPort&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path) const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace pdtest
