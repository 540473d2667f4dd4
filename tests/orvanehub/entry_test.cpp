// The hub's entry functions: identities and their log lines, and the launch gate that starts the
// automatic update checks only for a readable major version.
#include "orvanehub/entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/orvanehub/hub_fixture.h"

namespace hubtest {
namespace {

// The only line a launch logs when it finds no usable major version.
const std::string kNoVersion = "Impossibile determinare la versione di Orvane";

// One identity function: a name for failure messages, a lambda that turns its answer into text,
// the expected text, and the log lines every call must write.
struct IdentityCase {
  const char* function;
  std::string (*call)();
  const char* result;
  std::vector<std::string> logged;
};

TEST(HubEntryTest, IdentityFunctionsAnswerAndLogOnEveryCall) {
  const std::vector<IdentityCase> cases = {
      {"XTNLVersion",
       [] { return std::to_string(XTNLVersion()); },
       "1",
       {"Zentak OrvaneHub XTNLVersion"}},
      {"XTNLIdentifier",
       [] { return std::string(XTNLIdentifier()); },
       "6F2C1A90-4B7E-4D3A-a111-000000000000",
       {"Zentak OrvaneHub XTNLIdentifier"}},
      {"XTNLVendorID",
       [] { return std::string(XTNLVendorID()); },
       "6F2C1A90-4B7E-4D3A-aaaa-000000000000",
       {"Zentak OrvaneHub XTNLVendorID"}},
      {"XTNLVendorName", [] { return std::string(XTNLVendorName()); }, "Zentak", {}},
      {"XTNLName",
       [] { return std::string(XTNLName()); },
       "Zentak OrvaneHub",
       {"Ritorno il nome dell'external"}},
  };
  for (const IdentityCase& row : cases) {
    // Each function is called twice, each time with a fresh capture, so the line must be logged on
    // every call, not only on the first.
    for (int call = 0; call < 2; ++call) {
      kit::LogCapture log;
      EXPECT_EQ(row.call(), row.result) << row.function;
      EXPECT_EQ(log.lines(), row.logged) << row.function;
    }
  }
}

class LaunchTest : public HubTest {
 protected:
  // Launches with `version` as the bundle's "CFBundleShortVersionString" (none: absent) and
  // answers the lines logged.
  std::vector<std::string> launch(const std::optional<kit::Value>& version) {
    // With no version the Info.plist lacks CFBundleShortVersionString; HubBundle still adds the
    // identifier and name.
    HubBundle bundle(version ? VersionInfo(*version) : kit::Value::Dictionary{});
    useBundle(bundle);
    // Clears earlier lines so only this launch's lines are answered.
    log_.clear();
    // The notification answers 0 whether or not the version could be read.
    EXPECT_EQ(XTNLDidFinishLaunchingNotification(), 0);
    return log_.lines();
  }
};

struct RefusedCase {
  const char* name;
  std::optional<kit::Value> version;
};

// Pins a crash on a version that is no text: it counts as missing.
TEST_F(LaunchTest, AVersionWithoutAMajorNumberOfOneOrMoreStartsNothing) {
  // Refused: a major of zero, letters before or inside the major, an empty text, a leading dot, a
  // minus sign, majors past 2147483647, and values that are not text.
  const std::vector<RefusedCase> cases = {
      {"0.9.1", kit::Value("0.9.1")},
      {"x.1", kit::Value("x.1")},
      {"2a.1", kit::Value("2a.1")},
      {"empty", kit::Value("")},
      {".2.1", kit::Value(".2.1")},
      {"-1.0", kit::Value("-1.0")},
      {"2147483648.0", kit::Value("2147483648.0")},
      {"99999999999999999999999.0", kit::Value("99999999999999999999999.0")},
      {"a number", kit::Value(2)},
      {"a date", kit::Value(kit::Date{0})},
      {"absent", std::nullopt},
  };
  for (const RefusedCase& row : cases) {
    EXPECT_EQ(launch(row.version), std::vector<std::string>{kNoVersion}) << row.name;
  }
  // A host that gives no bundle at all is refused the same way.
  external_.setBundle(nullptr);
  log_.clear();
  EXPECT_EQ(XTNLDidFinishLaunchingNotification(), 0);
  EXPECT_EQ(log_.lines(), std::vector<std::string>{kNoVersion});
  // Nothing was queued, so even after settling no request reaches the network.
  settle();
  EXPECT_EQ(network_->count(), 0u);
}

struct StartedCase {
  const char* version;
  const char* major;
};

TEST_F(LaunchTest, AMajorNumberOfOneOrMoreIsLogged) {
  // The major is read past spaces and a plus sign and without leading zeros; 2147483647 is still
  // accepted, one more is refused above. The logged version is the text exactly as given.
  const std::vector<StartedCase> cases = {
      {"2.1.0", "2"}, {"1", "1"},      {" 3 .0", "3"},
      {"+4.0", "4"},  {"0005.1", "5"}, {"2147483647.0.0", "2147483647"},
  };
  for (const StartedCase& row : cases) {
    // Each start logs two lines: the whole version with its major, then the major alone.
    EXPECT_EQ(launch(kit::Value(row.version)),
              (std::vector<std::string>{
                  std::string("Orvane: versione ") + row.version + ", major " + row.major,
                  std::string("Orvane: versione principale = ") + row.major}))
        << row.version;
  }
}

TEST_F(LaunchTest, AReadableVersionStartsTheAutomaticCheckAtOnce) {
  launch(kit::Value("2.1.0"));
  EXPECT_EQ(network_->count(), 0u);  // only queued
  settle();
  EXPECT_EQ(network_->count(), 1u);
  // The default answer is a 404, so the check fails without any alert.
  EXPECT_TRUE(alertTexts().empty());  // automatic: a failed read is not shown
}

}  // namespace
}  // namespace hubtest
