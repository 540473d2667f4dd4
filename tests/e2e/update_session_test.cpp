// Orvane Hub through pdhost: the menu and a manual update check against a local HTTPS server,
// and the example session offline.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/e2e/pdhost_runner.h"
#include "tests/support/https_server.h"

namespace pdtest {
namespace {

const std::string kHubBundle = std::string(PD_BUNDLES_DIR) + "/OrvaneHub.bundle";
const std::string kUpdateSession = std::string(PD_SOURCE_DIR) + "/examples/update.session";

// Sets an environment variable for the pdhost runs of one test.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() { ::unsetenv(name_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
};

TEST(UpdateSessionTest, CheckUpdatesShowsTheUpdateWindowForANewerVersion) {
  // Running the loop until idle, and for a fixed while as a user's script would.
  for (const char* runLine : {"run idle 20s\n", "run 2s\n"}) {
    SCOPED_TRACE(runLine);
    TempDir dir;
    HttpsServer server(dir.path());
    server.route("/version.txt", {200, "1.4.0\n", {}, true});
    const ScopedEnvironment address("ORVANE_VERSION_URL", server.url("/version.txt"));
    const ScopedEnvironment trust("PDHOST_CA_FILE", server.caFile().string());
    const auto session =
        dir.write("check.session", std::string("menu \"Check updates\"\n") + runLine);

    const PdhostRun run = runPdhost(dir, {"--bundle", kHubBundle, session.string()});

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "menu \"Check updates\": performed\n"
              "window \"Orvane Update\" shown: \"A newer version of Orvane is available.\" "
              "\"Installed version: 1.0.0\\nAvailable version: 1.4.0\"\n");
    // The launch's automatic check was in flight; the manual one made it report, asking nothing
    // more of the server.
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_NE(run.log.find("Orvane: versione 1.0.0, major 1\n"), std::string::npos) << run.log;
  }
}

TEST(UpdateSessionTest, TheExampleSessionOfflineShowsTheMenuAndTheFailedCheck) {
  TempDir dir;
  const LoopbackPort nobody(/*listen=*/false);
  const ScopedEnvironment address("ORVANE_VERSION_URL", nobody.url("/version.txt"));

  const PdhostRun run = runPdhost(dir, {"--bundle", kHubBundle, kUpdateSession});

  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "\"Check updates\" (enabled)\n"
            "---- (disabled)\n"
            "\"Open download webpage\" (enabled)\n"
            "---- (disabled)\n"
            "\"Documentation\" (enabled)\n"
            "open \"https://zentak.example/orvane/download\"\n"
            "menu \"Open download webpage\": performed\n"
            "open \"https://zentak.example/orvane/docs\"\n"
            "menu \"Documentation\": performed\n"
            "menu \"Check updates\": performed\n"
            "alert \"Orvane Update\": \"Could not read the online version file.\" [OK]\n");
}

TEST(UpdateSessionTest, ScriptMistakesAboutTheMenuAndTheLoopStopTheSession) {
  const std::string cases[] = {"menu \"No such command\"\n",
                               "run\n",
                               "run 2\n",
                               "run -1s\n",
                               "run idle soon\n",
                               "menu a b\n"};
  for (const std::string& script : cases) {
    TempDir dir;
    const auto session = dir.write("bad.session", script);
    const PdhostRun run = runPdhost(dir, {"--bundle", kHubBundle, session.string()});
    EXPECT_EQ(run.status, 1) << script;
    EXPECT_NE(run.err.find("bad.session:1:"), std::string::npos) << script << run.err;
  }
}

}  // namespace
}  // namespace pdtest
