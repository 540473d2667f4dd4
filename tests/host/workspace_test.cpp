// The workspace: which addresses it opens, the recording seam, and xdg-open started without a
// shell.
#include "host/kit/workspace.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <thread>

#include "tests/support/temp_dir.h"

namespace {

// One row of the address table: the text handed to openURL and whether the workspace must accept
// it and pass it on to the opener.
struct AddressCase {
  const char* url;
  bool opened;

  // Lets gtest name a failing row by its quoted address.
  friend void PrintTo(const AddressCase& c, std::ostream* out) { *out << '"' << c.url << '"'; }
};

class WorkspaceAddress : public ::testing::TestWithParam<AddressCase> {};

// A recording opener replaces the real one, so nothing is launched: an accepted address must be
// recorded exactly once and unchanged, and a refused one must leave the recording empty.
TEST_P(WorkspaceAddress, OpensOnlyWebAddresses) {
  kit::RecordingWorkspaceOpener recorder;
  kit::Workspace::shared().setOpener(&recorder);
  const AddressCase& c = GetParam();
  EXPECT_EQ(kit::Workspace::shared().openURL(c.url), c.opened) << c.url;
  const std::vector<std::string> expected =
      c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{};
  EXPECT_EQ(recorder.openedURLs(), expected);
}

// The accepted rows differ only in scheme and letter case, so both http and https pass whatever
// their case. The refused rows are other schemes, an empty text, a scheme with no host, a space,
// an embedded newline and a missing scheme.
INSTANTIATE_TEST_SUITE_P(
    Addresses, WorkspaceAddress,
    ::testing::Values(AddressCase{"https://zentak.example/orvane/download", true},
                      AddressCase{"http://zentak.example/orvane/docs", true},
                      AddressCase{"HTTPS://Zentak.example/", true}, AddressCase{"ftp://x", false},
                      AddressCase{"file:///etc", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"mailto:someone@zentak.example", false}, AddressCase{"", false},
                      AddressCase{"http://", false},
                      AddressCase{"https://zentak.example/a b", false},
                      AddressCase{"https://zentak.example/\n--help", false},
                      AddressCase{"zentak.example/orvane", false}));

// The opener's false comes back from openURL, yet one address is recorded, so the opener was still
// called.
TEST(Workspace, AnOpenerThatFailsMakesOpenUrlFail) {
  kit::RecordingWorkspaceOpener recorder;
  kit::Workspace::shared().setOpener(&recorder);
  recorder.setResult(false);
  EXPECT_FALSE(kit::Workspace::shared().openURL("https://zentak.example/orvane/Orvane-installer"));
  EXPECT_EQ(recorder.openedURLs().size(), 1u);
}

// Puts a folder first on PATH for the life of the object.
class PathPrefix {
 public:
  // An unset PATH stays an empty optional, so the destructor unsets it again instead of leaving it
  // empty.
  explicit PathPrefix(const std::string& folder) {
    if (const char* path = std::getenv("PATH")) {
      saved_ = path;
    }
    // PATH becomes the folder alone; callers append any system folders they still need.
    setenv("PATH", folder.c_str(), 1);
  }
  ~PathPrefix() {
    if (saved_) {
      setenv("PATH", saved_->c_str(), 1);
    } else {
      unsetenv("PATH");
    }
  }

 private:
  std::optional<std::string> saved_;
};

// Polls every 10 ms for up to 500 tries, about five seconds, because the program runs on its own
// and may write after openURL returns. Answers the file's text, or nothing on timeout.
std::optional<std::string> waitForFile(const std::filesystem::path& file) {
  for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!std::filesystem::exists(file)) {
    return std::nullopt;
  }
  return pdtest::fileText(file);
}

TEST(Workspace, StartsXdgOpenWithTheAddressAsItsOneArgument) {
  pdtest::TempDir dir;
  const auto script = dir.write(
      "xdg-open",
      "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
  chmod(script.c_str(), 0755);
  // The system folders stay on PATH so the script can still find mv.
  PathPrefix path(dir.str() + ":/usr/bin:/bin");
  // Characters a shell would act on must reach the program untouched.
  const std::string url = "https://zentak.example/x?a=1&b=$(touch%20pwned);c";
  ASSERT_TRUE(kit::Workspace::shared().openURL(url));
  const auto args = waitForFile(script.string() + ".args");
  ASSERT_TRUE(args.has_value());
  // A count of 1 shows that the whole address arrived as one argument, not split at & or ;.
  EXPECT_EQ(*args, "1\n" + url + "\n");
  // No pwned file means the $( ) in the address was never run.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

TEST(Workspace, AnswersFalseWhenXdgOpenCannotBeStarted) {
  pdtest::TempDir empty;
  // PATH holds only an empty folder, so xdg-open cannot be found and openURL must answer false.
  PathPrefix path(empty.str());
  EXPECT_FALSE(kit::Workspace::shared().openURL("https://zentak.example/orvane/docs"));
}

}  // namespace
