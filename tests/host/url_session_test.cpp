// URL loading against a local HTTPS server and through a fake transport: outcomes, the https-only
// rule, trust, size cap, and one completion on the main queue on every path.
#include "host/kit/url_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "host/kit/run_loop.h"
#include "tests/support/https_server.h"
#include "tests/support/temp_dir.h"

namespace {

// Records what the completion handler was given, how many times it ran, and on which thread, so
// fetch can check the once-on-the-main-loop rule.
struct Outcome {
  int calls = 0;
  bool onLoopThread = false;
  std::optional<kit::URLData> data;
  std::optional<kit::URLResponse> response;
  std::optional<kit::URLError> error;

  // Returns "" both when data is absent and when it is empty; tests that must tell these apart
  // check data directly.
  std::string body() const { return data ? std::string(data->begin(), data->end()) : ""; }
};

// Starts one task on `session` and runs the loop until it has completed and nothing more is in
// flight, so that a second completion would have been seen.
Outcome fetch(kit::URLSession& session, const std::string& url, double timeout = 5.0) {
  Outcome outcome;
  // Taken on the thread that runs RunLoop::main(), before the task starts, so the handler can
  // compare its own thread against it.
  const auto loopThread = std::this_thread::get_id();
  // DeliversTheBodyAndAsksForNoCachedCopy expects a Cache-Control: no-cache header on a request
  // made with this policy.
  kit::URLRequest request{url, kit::URLRequestCachePolicy::reloadIgnoringLocalCacheData, timeout};
  auto task =
      session.dataTask(request, [&](const auto& data, const auto& response, const auto& error) {
        ++outcome.calls;
        outcome.onLoopThread = std::this_thread::get_id() == loopThread;
        outcome.data = data;
        outcome.response = response;
        outcome.error = error;
      });
  task->resume();
  task->resume();  // a second resume changes nothing
  // The 20-second bound keeps a lost completion from hanging the test; a false result fails it
  // instead.
  EXPECT_TRUE(kit::RunLoop::main().runUntil([&] { return outcome.calls > 0; }, 20.0)) << url;
  // Draining the loop afterwards gives a duplicate completion a chance to arrive before the call
  // count is checked.
  EXPECT_TRUE(kit::RunLoop::main().runUntilIdle(20.0));
  EXPECT_EQ(outcome.calls, 1) << url;
  EXPECT_TRUE(outcome.onLoopThread) << url;
  return outcome;
}

// dir_ is declared before server_ because members are built in declaration order, and server_
// takes dir_.path().
class UrlSessionNetwork : public ::testing::Test {
 protected:
  void SetUp() override {
    // The session trusts only the test server's own CA file, set before any request is made.
    session_.setCAFile(server_.caFile().string());
    server_.route("/version.txt", {200, "1.2.3\n", {}, true});
    server_.route("/empty", {200, "", {}, true});
    // The redirect points at plain http, which the session must refuse even mid-redirect.
    server_.route("/to-http", {302, "", {{"Location", "http://127.0.0.1:1/version.txt"}}, true});
    server_.route("/to-https", {302, "", {{"Location", server_.url("/version.txt")}}, true});
    // Redirects to itself, so only the session's redirect limit ends it.
    server_.route("/loop", {302, "", {{"Location", server_.url("/loop")}}, true});
    // One byte over the default cap. /at-limit is exactly at the cap and must succeed, so a body
    // may be as large as the cap but no larger.
    const std::string big(kit::URLSession::kDefaultMaximumBodySize + 1, 'x');
    server_.route("/big", {200, big, {}, true});
    // Same body as /big, differing only in the last field, which the case list names as a body
    // without a length.
    server_.route("/big-unsized", {200, big, {}, false});
    server_.route("/at-limit",
                  {200, std::string(kit::URLSession::kDefaultMaximumBodySize, 'y'), {}, true});
  }

  pdtest::TempDir dir_;
  pdtest::HttpsServer server_{dir_.path()};
  kit::URLSession session_;
};

struct ServedCase {
  const char* name;
  const char* path;
  // Only checked when error is empty.
  long status;                             // expected when there is no error
  std::optional<kit::URLErrorCode> error;  // expected error, if any
  const char* finalPath;                   // the response's final address, when answered

  // Lets gtest print the case name in failure messages instead of the struct's raw bytes.
  friend void PrintTo(const ServedCase& c, std::ostream* out) { *out << c.name; }
};

class UrlSessionServed : public UrlSessionNetwork,
                         public ::testing::WithParamInterface<ServedCase> {};

TEST_P(UrlSessionServed, CompletesOnceWithTheExpectedOutcome) {
  const ServedCase& c = GetParam();
  const Outcome outcome = fetch(session_, server_.url(c.path));
  // On an error, data must be absent, not merely empty, and the description must say something.
  if (c.error) {
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->code, *c.error) << outcome.error->description;
    EXPECT_FALSE(outcome.error->description.empty());
    EXPECT_FALSE(outcome.data.has_value());
    return;
  }
  // The streamed description is only evaluated when the assertion fails, which is when error holds
  // a value.
  ASSERT_FALSE(outcome.error.has_value()) << outcome.error->description;
  ASSERT_TRUE(outcome.response.has_value());
  EXPECT_TRUE(outcome.response->isHTTP);
  EXPECT_EQ(outcome.response->statusCode, c.status);
  // For /to-https the final address is /version.txt, which shows the redirect was followed.
  EXPECT_EQ(outcome.response->url, server_.url(c.finalPath));
  // Present even for EmptyBody, so an empty body stays distinct from no data.
  ASSERT_TRUE(outcome.data.has_value());
}

// The last argument names each instance after its case, so case names must be unique and valid
// test-name characters.
INSTANTIATE_TEST_SUITE_P(
    LocalServer, UrlSessionServed,
    ::testing::Values(
        ServedCase{"Ok", "/version.txt", 200, std::nullopt, "/version.txt"},
        ServedCase{"NotFound", "/nowhere", 404, std::nullopt, "/nowhere"},
        ServedCase{"EmptyBody", "/empty", 200, std::nullopt, "/empty"},
        ServedCase{"RedirectToHttpsFollowed", "/to-https", 200, std::nullopt, "/version.txt"},
        ServedCase{"BodyAtTheLimit", "/at-limit", 200, std::nullopt, "/at-limit"},
        ServedCase{"RedirectToPlainHttpRefused", "/to-http", 0, kit::URLErrorCode::unsupportedURL,
                   ""},
        ServedCase{"EndlessRedirects", "/loop", 0, kit::URLErrorCode::httpTooManyRedirects, ""},
        ServedCase{"OversizedBody", "/big", 0, kit::URLErrorCode::dataLengthExceedsMaximum, ""},
        ServedCase{"OversizedBodyWithoutLength", "/big-unsized", 0,
                   kit::URLErrorCode::dataLengthExceedsMaximum, ""}),
    [](const ::testing::TestParamInfo<ServedCase>& param) { return param.param.name; });

TEST_F(UrlSessionNetwork, DeliversTheBodyAndAsksForNoCachedCopy) {
  const Outcome ok = fetch(session_, server_.url("/version.txt"));
  EXPECT_EQ(ok.body(), "1.2.3\n");
  const Outcome empty = fetch(session_, server_.url("/empty"));
  ASSERT_TRUE(empty.data.has_value());
  EXPECT_TRUE(empty.data->empty());
  // Holds every request the server received, in order; index 0 is the first fetch, /version.txt.
  const auto requests = server_.requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].target, "/version.txt");
  EXPECT_TRUE(requests[0].hasHeader("Cache-Control", "no-cache"));
}

TEST_F(UrlSessionNetwork, OversizedBodyErrorNamesTheLimit) {
  // A 1000-byte cap still admits the 6-byte version file, while the 1001-byte route added next is
  // one byte over.
  session_.setMaximumBodySize(1000);
  const Outcome outcome = fetch(session_, server_.url("/version.txt"));
  EXPECT_FALSE(outcome.error.has_value());
  // Routes can be added while the server is already running.
  server_.route("/kilobyte", {200, std::string(1001, 'z'), {}, true});
  const Outcome over = fetch(session_, server_.url("/kilobyte"));
  ASSERT_TRUE(over.error.has_value());
  EXPECT_EQ(over.error->code, kit::URLErrorCode::dataLengthExceedsMaximum);
  EXPECT_NE(over.error->description.find("1000 bytes"), std::string::npos)
      << over.error->description;
}

TEST_F(UrlSessionNetwork, RefusesAServerTheCaFileDoesNotTrust) {
  // A second server in the same folder has an authority session_ was never given. The handshake
  // fails before any HTTP exchange, so stranger records no request.
  pdtest::HttpsServer stranger(dir_.path());
  stranger.route("/version.txt", {200, "9.9.9", {}, true});
  const Outcome outcome = fetch(session_, stranger.url("/version.txt"));
  ASSERT_TRUE(outcome.error.has_value());
  EXPECT_EQ(outcome.error->code, kit::URLErrorCode::serverCertificateUntrusted)
      << outcome.error->description;
  EXPECT_TRUE(stranger.requests().empty());
}

TEST_F(UrlSessionNetwork, TakesTheCaFileFromTheEnvironmentWhenNoneIsSet) {
  // No setCAFile on this session, so it must fall back to PDHOST_CA_FILE.
  kit::URLSession plain;
  const char* before = std::getenv("PDHOST_CA_FILE");
  const std::optional<std::string> saved =
      before ? std::optional<std::string>(before) : std::nullopt;
  setenv("PDHOST_CA_FILE", server_.caFile().c_str(), 1);
  const Outcome outcome = fetch(plain, server_.url("/version.txt"));
  // Restores the variable, or removes it if it was unset before, so later tests in the process see
  // the environment unchanged. Nothing above returns early, since fetch only uses EXPECT.
  if (saved) {
    setenv("PDHOST_CA_FILE", saved->c_str(), 1);
  } else {
    unsetenv("PDHOST_CA_FILE");
  }
  EXPECT_FALSE(outcome.error.has_value()) << outcome.error->description;
  EXPECT_EQ(outcome.body(), "1.2.3\n");
}

TEST(UrlSessionFailures, ARefusedConnectionCompletesWithAnError) {
  kit::URLSession session;
  // A loopback port with no listener, so the connection is refused at once.
  pdtest::LoopbackPort closed(/*listen=*/false);
  const Outcome outcome = fetch(session, closed.url("/version.txt"));
  ASSERT_TRUE(outcome.error.has_value());
  EXPECT_EQ(outcome.error->code, kit::URLErrorCode::cannotConnectToHost);
}

TEST(UrlSessionFailures, AServerThatNeverAnswersTimesOut) {
  kit::URLSession session;
  // This port accepts connections but never replies. The 0.3-second timeout ends the test quickly.
  pdtest::LoopbackPort silent(/*listen=*/true);
  const Outcome outcome = fetch(session, silent.url("/version.txt"), /*timeout=*/0.3);
  ASSERT_TRUE(outcome.error.has_value());
  EXPECT_EQ(outcome.error->code, kit::URLErrorCode::timedOut);
}

struct AddressCase {
  const char* name;
  const char* url;
  kit::URLErrorCode error;

  friend void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.name; }
};

class UrlSessionAddress : public ::testing::TestWithParam<AddressCase> {};

// These addresses fail before any exchange, so no response is ever given, yet the handler still
// runs exactly once.
TEST_P(UrlSessionAddress, CompletesOnceWithAnError) {
  kit::URLSession session;
  const Outcome outcome = fetch(session, GetParam().url);
  ASSERT_TRUE(outcome.error.has_value());
  EXPECT_EQ(outcome.error->code, GetParam().error);
  EXPECT_FALSE(outcome.response.has_value());
}

// Malformed addresses give badURL; well-formed ones with a scheme other than https give
// unsupportedURL.
INSTANTIATE_TEST_SUITE_P(
    Refused, UrlSessionAddress,
    ::testing::Values(
        AddressCase{"Empty", "", kit::URLErrorCode::badURL},
        AddressCase{"NoScheme", "not an address", kit::URLErrorCode::badURL},
        AddressCase{"NoHost", "https://", kit::URLErrorCode::badURL},
        AddressCase{"SpaceInHost", "https://zentak .example/", kit::URLErrorCode::badURL},
        AddressCase{"BrokenBracket", "https://[::1/x", kit::URLErrorCode::badURL},
        AddressCase{"PlainHttp", "http://127.0.0.1:1/version.txt",
                    kit::URLErrorCode::unsupportedURL},
        AddressCase{"Ftp", "ftp://127.0.0.1/version.txt", kit::URLErrorCode::unsupportedURL}),
    [](const ::testing::TestParamInfo<AddressCase>& param) { return param.param.name; });

// A fake network that answers from a table, records what it was given, or throws.
class FakeTransport final : public kit::URLTransport {
 public:
  // answer is handed back from every perform call; throws makes perform throw instead.
  explicit FakeTransport(kit::URLResult answer, bool throws = false)
      : answer_(std::move(answer)), throws_(throws) {}

  // Records the request and settings before any throw, so even the throwing fake shows what it was
  // given.
  kit::URLResult perform(const kit::URLRequest& request,
                         const kit::URLTransferSettings& settings) override {
    seenUrl = request.url;
    seenCaFile = settings.caFile;
    seenLimit = settings.maximumBodySize;
    if (throws_) {
      throw std::runtime_error("no network here");
    }
    return answer_;
  }

  // Public so the test can read, after the fetch, what the session passed through.
  std::string seenUrl;
  std::string seenCaFile;
  std::size_t seenLimit = 0;

 private:
  kit::URLResult answer_;
  bool throws_;
};

TEST(UrlSessionTransport, TheFakeSeesTheRequestAndTheSessionSettings) {
  kit::URLSession session;
  auto fake = std::make_shared<FakeTransport>(
      kit::URLResult{kit::URLData{'4', '2'}, kit::URLResponse{200, false, "x"}, std::nullopt});
  // The first setTransport on a fresh session returns nullptr.
  EXPECT_EQ(session.setTransport(fake), nullptr);
  session.setCAFile("/tmp/authority.pem");
  session.setMaximumBodySize(64);
  // The host is never contacted; the fake answers in place of the network.
  const Outcome outcome = fetch(session, "https://zentak.example/orvane/version.txt");
  EXPECT_EQ(fake->seenUrl, "https://zentak.example/orvane/version.txt");
  EXPECT_EQ(fake->seenCaFile, "/tmp/authority.pem");
  EXPECT_EQ(fake->seenLimit, 64u);
  EXPECT_EQ(outcome.body(), "42");
  ASSERT_TRUE(outcome.response.has_value());
  EXPECT_FALSE(outcome.response->isHTTP);  // a non-HTTP answer passes through as it is
}

struct FakeCase {
  const char* name;
  kit::URLResult answer;
  bool throws;
  kit::URLErrorCode error;

  friend void PrintTo(const FakeCase& c, std::ostream* out) { *out << c.name; }
};

class UrlSessionFake : public ::testing::TestWithParam<FakeCase> {};

// The session, not the transport, enforces its rules. A 5-byte body over a 4-byte cap is refused,
// a throw becomes unknown, and the transport's own error passes through unchanged.
TEST_P(UrlSessionFake, TheSessionsRulesHoldWhateverTheTransport) {
  kit::URLSession session;
  session.setMaximumBodySize(4);
  session.setTransport(std::make_shared<FakeTransport>(GetParam().answer, GetParam().throws));
  const Outcome outcome = fetch(session, "https://zentak.example/orvane/version.txt");
  ASSERT_TRUE(outcome.error.has_value());
  EXPECT_EQ(outcome.error->code, GetParam().error);
  EXPECT_FALSE(outcome.data.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Fake, UrlSessionFake,
    ::testing::Values(
        FakeCase{"Throws", {}, true, kit::URLErrorCode::unknown},
        FakeCase{"BodyOverTheCap",
                 {kit::URLData(5, 'a'), kit::URLResponse{200, true, ""}, std::nullopt},
                 false,
                 kit::URLErrorCode::dataLengthExceedsMaximum},
        FakeCase{"PassesItsError", kit::URLResult::failure(kit::URLErrorCode::timedOut, "slow"),
                 false, kit::URLErrorCode::timedOut}),
    [](const ::testing::TestParamInfo<FakeCase>& param) { return param.param.name; });

TEST(UrlSessionTransport, ATaskResumedAfterItsSessionEndedStillCompletes) {
  std::shared_ptr<kit::URLSessionDataTask> task;
  int calls = 0;
  std::optional<kit::URLError> error;
  {
    kit::URLSession session;
    task = session.dataTask({"https://zentak.example/x"},
                            [&](const auto&, const auto&, const auto& e) {
                              ++calls;
                              error = e;
                            });
  }
  task->resume();
  // Only idleness is awaited: the completion must already be on the loop once resume returns.
  ASSERT_TRUE(kit::RunLoop::main().runUntilIdle(5.0));
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(error.has_value());
  // A task whose session is gone completes with cancelled rather than never completing.
  EXPECT_EQ(error->code, kit::URLErrorCode::cancelled);
}

}  // namespace
