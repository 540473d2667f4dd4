// The update check through real libcurl against a local HTTPS server with a certificate made at
// test time: what each kind of answer shows for a manual check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvanehub/update/update_check.h"
#include "tests/orvanehub/hub_fixture.h"
#include "tests/support/https_server.h"

namespace hubtest {
namespace {

// Every transport or HTTP failure below ends in this message. A readable body that holds no valid
// version gets its own message instead.
const std::string kReadFailed = "Could not read the online version file.";

class UpdateNetworkTest : public HubTest {
 protected:
  UpdateNetworkTest() {
    kit::URLSession::shared().setTransport(nullptr);  // the real network
    // Trusts the certificate authority that server_ made at start-up, so its HTTPS answers pass; a
    // server under another authority is refused.
    kit::URLSession::shared().setCAFile(server_.caFile().string());
    server_.route("/newer", {200, "9.9.9\n", {}, true});
    // Answers 1.0.0, equal to the installed version, so the check ends in the same-version alert
    // rather than the window.
    server_.route("/same", {200, "1.0.0", {}, false});
    server_.route("/empty", {200, "", {}, true});
    // Followed, this redirect would reach a plain server that offers a newer version.
    server_.route("/to-http", {302, "", {{"Location", plainServer_.url("/newer")}}, true});
    // One byte over the session's default body limit, so reading this body must fail.
    server_.route("/big",
                  {200, std::string(kit::URLSession::kDefaultMaximumBodySize + 1, '9'), {}, true});
  }
  // Clears the CA file so the shared session does not keep this fixture's authority for later
  // tests.
  ~UpdateNetworkTest() override { kit::URLSession::shared().setCAFile(""); }

  // A manual check of the version file at `address`, run to its end.
  void checkAt(const std::string& address) {
    // The installed version is 1.0.0; each route's body is compared with it.
    HubBundle bundle({{"CFBundleShortVersionString", "1.0.0"}, {"OVVersionFileURL", address}});
    useBundle(bundle);
    OVControllaAggiornamenti();
    settle();
  }

  // Declared before server_ because members are built in declaration order and server_ is built in
  // dir_'s path.
  pdtest::TempDir dir_;
  pdtest::PlainHttpServer plainServer_{{200, "9.9.9\n", {}, true}};
  pdtest::HttpsServer server_{dir_.path()};
};

TEST_F(UpdateNetworkTest, ANewerVersionOpensTheUpdateWindow) {
  checkAt(server_.url("/newer"));
  EXPECT_EQ(windowDetails(),
            std::vector<std::string>{"Installed version: 1.0.0\nAvailable version: 9.9.9"});
  EXPECT_TRUE(alertTexts().empty());
  ASSERT_EQ(server_.requests().size(), 1u);
  const pdtest::ReceivedRequest request = server_.requests()[0];
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/newer");
  EXPECT_TRUE(request.hasHeader("Cache-Control", "no-cache"));
  // A successful read stores the date of the check; none of the failing answers below may do so.
  EXPECT_TRUE(lastCheck().has_value());
}

TEST_F(UpdateNetworkTest, ABodyEndedByTheConnectionIsReadWhole) {
  checkAt(server_.url("/same"));
  EXPECT_EQ(alertTexts(),
            std::vector<std::string>{"You have the same version 1.0.0 as the one published on the "
                                     "website."});
}

struct RefusedCase {
  const char* name;
  std::string path;
  std::string message;
};

TEST_F(UpdateNetworkTest, EveryUnreadableAnswerIsReportedAndStoresNoDate) {
  // /missing has no route, so the server answers 404. Only the empty body gets as far as reading a
  // version, which is why it has its own message.
  const std::vector<RefusedCase> cases = {
      {"status 404", "/missing", kReadFailed},
      {"empty body", "/empty", "The online file does not contain a valid version."},
      {"redirect to plain http", "/to-http", kReadFailed},
      {"body above the limit", "/big", kReadFailed},
  };
  for (const RefusedCase& row : cases) {
    SCOPED_TRACE(row.name);
    // Alerts pile up across checkAt calls, so each row starts from none.
    alerts_.clear();
    checkAt(server_.url(row.path));
    EXPECT_EQ(alertTexts(), std::vector<std::string>{row.message});
    EXPECT_TRUE(windows_.shown().empty());
    EXPECT_FALSE(lastCheck().has_value());
  }
  EXPECT_TRUE(plainServer_.requests().empty());  // the redirect to plain http was never followed
}

TEST_F(UpdateNetworkTest, AServerTheCertificateAuthoritiesDoNotTrustIsRefused) {
  pdtest::TempDir otherDir;
  pdtest::HttpsServer stranger(otherDir.path());
  stranger.route("/newer", {200, "9.9.9", {}, true});
  checkAt(stranger.url("/newer"));
  EXPECT_EQ(alertTexts(), std::vector<std::string>{kReadFailed});
  EXPECT_TRUE(windows_.shown().empty());
}

TEST_F(UpdateNetworkTest, ARefusedConnectionIsReported) {
  // A loopback port with nothing listening, so the connection is refused.
  const pdtest::LoopbackPort closed(/*listen=*/false);
  checkAt(closed.url("/version.txt"));
  EXPECT_EQ(alertTexts(), std::vector<std::string>{kReadFailed});
}

}  // namespace
}  // namespace hubtest
