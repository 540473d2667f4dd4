// The loopback HTTPS test server (certificates made with OpenSSL), its plain HTTP sibling,
// sockets and canned answers.
#include "tests/support/https_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace pdtest {
namespace {

// boundSocket applies this to each accepted client, so a read or write that makes no progress for
// 5 s fails and the serving thread moves on to the next connection.
constexpr int kSocketTimeoutSeconds = 5;
// The check runs before each 4096-byte read, so a head with no blank line stops growing after at
// most 16384 + 4095 bytes.
constexpr std::size_t kLongestRequestHead = 16 * 1024;

struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
struct ContextDeleter {
  void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
struct SslDeleter {
  void operator()(SSL* ssl) const { SSL_free(ssl); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Certificate = std::unique_ptr<X509, CertificateDeleter>;

// Turns each failed setup step into an exception carrying `what`, so a server that cannot be built
// fails the test with a reason.
void require(bool ok, const char* what) {
  if (!ok) {
    throw std::runtime_error(std::string("https test server: ") + what);
  }
}

// The context names both issuer and subject so that values such as "keyid:always" can read the
// issuer's subject key identifier; the certificate stores its own copy, which is why the extension
// is freed after adding.
void addExtension(X509* subject, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, subject, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  require(extension != nullptr && X509_add_ext(subject, extension, -1) == 1, "extension");
  X509_EXTENSION_free(extension);
}

// A certificate for `key`, named `commonName`, valid from an hour ago for a day.
Certificate newCertificate(EVP_PKEY* key, const char* commonName, long serial) {
  Certificate certificate(X509_new());
  require(certificate != nullptr, "certificate");
  X509* raw = certificate.get();
  X509_set_version(raw, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(raw), serial);
  // Starting an hour back keeps the certificate valid for a client whose clock runs a little
  // behind.
  X509_gmtime_adj(X509_getm_notBefore(raw), -3600);
  X509_gmtime_adj(X509_getm_notAfter(raw), 86400);
  require(X509_set_pubkey(raw, key) == 1, "public key");
  X509_NAME* name = X509_get_subject_name(raw);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  return certificate;
}

Key newKey() {
  Key key(EVP_EC_gen("P-256"));
  require(key != nullptr, "key");
  return key;
}

// One counter for the whole process, shared by every server: the first server takes 1 for its
// authority, 2 for its certificate and 3 for its file name, so serials and file names do not
// repeat between servers.
long nextSerial() {
  static std::atomic<long> serial{1};
  return serial.fetch_add(1);
}

// Statuses other than these four are sent with the phrase "Status", as in "500 Status".
std::string reasonFor(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    default:
      return "Status";
  }
}

// Each byte passes through unsigned char because std::tolower is undefined for negative char
// values.
std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

void boundSocket(int socket) {
  timeval limit{};
  limit.tv_sec = kSocketTimeoutSeconds;
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

// Binds a TCP socket to 127.0.0.1 at a port the system picks; returns the socket and the port.
std::pair<int, int> bindLoopback() {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  require(socket >= 0, "socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname reads back the chosen one, which ntohs
  // converts from network order.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(socket);
    require(false, "bind");
  }
  return {socket, ntohs(address.sin_port)};
}

// The first line gives method and target, split at whitespace, which also leaves its trailing \r
// out; every later non-empty line, \r removed, is kept as a header. "GET /a?x=1 HTTP/1.1" gives
// method GET and target /a?x=1.
ReceivedRequest parseHead(const std::string& head) {
  ReceivedRequest request;
  std::istringstream lines(head);
  std::string line;
  std::getline(lines, line);
  std::istringstream first(line);
  first >> request.method >> request.target;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (!line.empty()) {
      request.headerLines.push_back(line);
    }
  }
  return request;
}

// SSL_write_ex may write less than asked, so it loops until every byte is out or one write fails.
bool writeAll(SSL* ssl, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    std::size_t written = 0;
    if (SSL_write_ex(ssl, bytes.data() + sent, bytes.size() - sent, &written) != 1) {
      return false;  // the client went away (an oversized body it refused, say)
    }
    sent += written;
  }
  return true;
}

// The whole answer for `canned`, head and body; the connection closes after it.
std::string replyText(const CannedResponse& canned) {
  // With sendLength false no length is sent, so the client can only find the body's end at the
  // close that Connection: close announces.
  std::string reply =
      "HTTP/1.1 " + std::to_string(canned.status) + " " + reasonFor(canned.status) + "\r\n";
  for (const auto& [name, value] : canned.headers) {
    reply += name + ": " + value + "\r\n";
  }
  if (canned.sendLength) {
    reply += "Content-Length: " + std::to_string(canned.body.size()) + "\r\n";
  }
  return reply + "Connection: close\r\n\r\n" + canned.body;
}

// A write to a client that has gone raises SIGPIPE on the writing thread; blocked there, the
// write fails with EPIPE instead of ending the test process.
void blockBrokenPipeSignal() {
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

// The next client of `listener`, its socket bounded, or -1 after a short wait for none.
int nextClient(int listener) {
  // Waiting at most 50 ms lets serve check stopping_ about twenty times a second instead of
  // blocking in accept.
  pollfd waiting{listener, POLLIN, 0};
  if (poll(&waiting, 1, 50) <= 0) {
    return -1;
  }
  const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
  if (client >= 0) {
    boundSocket(client);
  }
  return client;
}

}  // namespace

struct HttpsServer::Tls {
  std::unique_ptr<SSL_CTX, ContextDeleter> context;
};

// The name and colon match in any case, spaces and tabs after the colon are skipped, and the rest
// must equal `value` exactly: with "Accept: text/html" stored, ("accept", "text/html") is true but
// ("Accept", "TEXT/HTML") is false.
bool ReceivedRequest::hasHeader(const std::string& name, const std::string& value) const {
  const std::string wanted = lowerCase(name) + ":";
  return std::any_of(headerLines.begin(), headerLines.end(), [&](const std::string& line) {
    if (lowerCase(line.substr(0, wanted.size())) != wanted) {
      return false;
    }
    std::string rest = line.substr(wanted.size());
    rest.erase(0, rest.find_first_not_of(" \t"));
    return rest == value;
  });
}

// Builds a self-signed authority and a server certificate it signs, writes the authority's file,
// then listens; the serving thread starts last, once every field it reads is set.
HttpsServer::HttpsServer(const std::filesystem::path& folder) : tls_(std::make_unique<Tls>()) {
  // The authority, then the server's certificate that it signs.
  Key authorityKey = newKey();
  Certificate authority = newCertificate(authorityKey.get(), "pdtest authority", nextSerial());
  X509_set_issuer_name(authority.get(), X509_get_subject_name(authority.get()));
  addExtension(authority.get(), authority.get(), NID_basic_constraints, "critical,CA:TRUE");
  addExtension(authority.get(), authority.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
  // The server's "keyid:always" authority key identifier below reads this identifier from the
  // issuer, so it must be added first.
  addExtension(authority.get(), authority.get(), NID_subject_key_identifier, "hash");
  require(X509_sign(authority.get(), authorityKey.get(), EVP_sha256()) > 0, "sign authority");

  Key serverKey = newKey();
  Certificate server = newCertificate(serverKey.get(), "127.0.0.1", nextSerial());
  X509_set_issuer_name(server.get(), X509_get_subject_name(authority.get()));
  addExtension(server.get(), authority.get(), NID_basic_constraints, "critical,CA:FALSE");
  addExtension(server.get(), authority.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  addExtension(server.get(), authority.get(), NID_ext_key_usage, "serverAuth");
  addExtension(server.get(), authority.get(), NID_authority_key_identifier, "keyid:always");
  require(X509_sign(server.get(), authorityKey.get(), EVP_sha256()) > 0, "sign server");

  // The counter in the name keeps several servers that share one folder from overwriting each
  // other's files.
  caFile_ = folder / ("authority-" + std::to_string(nextSerial()) + ".pem");
  FILE* out = std::fopen(caFile_.c_str(), "w");
  require(out != nullptr, "write the authority's file");
  const int written = PEM_write_X509(out, authority.get());
  std::fclose(out);
  require(written == 1, "write the authority's certificate");

  tls_->context.reset(SSL_CTX_new(TLS_server_method()));
  require(tls_->context != nullptr, "TLS context");
  require(SSL_CTX_use_certificate(tls_->context.get(), server.get()) == 1 &&
              SSL_CTX_use_PrivateKey(tls_->context.get(), serverKey.get()) == 1,
          "server certificate");

  std::tie(listener_, port_) = bindLoopback();
  require(listen(listener_, 16) == 0, "listen");
  thread_ = std::thread([this] { serve(); });
}

// serve notices stopping_ within one 50 ms poll once any answer in progress ends, and each answer
// is bounded by the 5 s socket limits; the listener closes only after the join, so the thread
// never polls a closed descriptor.
HttpsServer::~HttpsServer() {
  stopping_.store(true);
  thread_.join();
  close(listener_);
}

// mutex_ guards routes_ because the serving thread reads it through responseFor; a second route
// for one path replaces the first.
void HttpsServer::route(const std::string& path, CannedResponse response) {
  std::lock_guard<std::mutex> lock(mutex_);
  routes_[path] = std::move(response);
}

std::string HttpsServer::url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

// A copy taken under the lock, so the test can read it while the serving thread keeps appending.
std::vector<ReceivedRequest> HttpsServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

// The query is cut before the lookup: "/a?b=1" finds the route for "/a". The answer is copied out
// under the lock; an unknown path gets 404 with body "Not Found".
CannedResponse HttpsServer::responseFor(const std::string& target) const {
  const std::string path = target.substr(0, target.find('?'));
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = routes_.find(path);
  return found != routes_.end() ? found->second : CannedResponse{404, "Not Found", {}, true};
}

void HttpsServer::serve() {
  blockBrokenPipeSignal();
  while (!stopping_.load()) {
    if (const int client = nextClient(listener_); client >= 0) {
      answer(client);
      close(client);
    }
  }
}

// One connection: TLS handshake, the head read up to its blank line, the request recorded, then
// the canned reply; a request body is never read.
void HttpsServer::answer(int client) {
  std::unique_ptr<SSL, SslDeleter> ssl(SSL_new(tls_->context.get()));
  if (!ssl || SSL_set_fd(ssl.get(), client) != 1 || SSL_accept(ssl.get()) != 1) {
    return;  // a client that does not trust this server leaves during the handshake
  }
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < kLongestRequestHead) {
    std::size_t received = 0;
    if (SSL_read_ex(ssl.get(), buffer, sizeof buffer, &received) != 1) {
      return;
    }
    head.append(buffer, received);
  }
  ReceivedRequest request = parseHead(head);
  const CannedResponse canned = responseFor(request.target);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(std::move(request));
  }
  // The TLS shutdown is sent only after the whole reply went out; otherwise serve just closes the
  // socket.
  if (writeAll(ssl.get(), replyText(canned))) {
    SSL_shutdown(ssl.get());
  }
}

PlainHttpServer::PlainHttpServer(CannedResponse response) : response_(std::move(response)) {
  std::tie(listener_, port_) = bindLoopback();
  require(listen(listener_, 16) == 0, "listen");
  thread_ = std::thread([this] { serve(); });
}

PlainHttpServer::~PlainHttpServer() {
  stopping_.store(true);
  thread_.join();
  close(listener_);
}

std::string PlainHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<ReceivedRequest> PlainHttpServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void PlainHttpServer::serve() {
  blockBrokenPipeSignal();
  while (!stopping_.load()) {
    if (const int client = nextClient(listener_); client >= 0) {
      answer(client);
      close(client);
    }
  }
}

// recv returns 0 when the client closes and -1 on error or after the 5 s timeout, and either ends
// the connection; the request is recorded before any reply is sent.
void PlainHttpServer::answer(int client) {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < kLongestRequestHead) {
    const ssize_t received = recv(client, buffer, sizeof buffer, 0);
    if (received <= 0) {
      return;
    }
    head.append(buffer, static_cast<std::size_t>(received));
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(parseHead(head));
  }
  const std::string reply = replyText(response_);
  std::size_t sent = 0;
  // send may take only part of the reply, so it loops; with SIGPIPE blocked on this thread, a
  // departed client makes send fail instead of ending the process.
  while (sent < reply.size()) {
    const ssize_t written = send(client, reply.data() + sent, reply.size() - sent, 0);
    if (written <= 0) {
      return;
    }
    sent += static_cast<std::size_t>(written);
  }
}

// Without listen, a connect to the bound port is refused; with it, the kernel completes
// connections into the backlog of 4, but nothing ever accepts them.
LoopbackPort::LoopbackPort(bool listen) {
  std::tie(socket_, port_) = bindLoopback();
  if (listen) {
    require(::listen(socket_, 4) == 0, "listen");
  }
}

LoopbackPort::~LoopbackPort() {
  close(socket_);
}

std::string LoopbackPort::url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace pdtest
