// The update check with a fake network: every outcome for manual and automatic checks, the
// in-flight rules, the weekly skip and the hourly timer.
#include "orvanehub/update/update_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/orvanehub/hub_fixture.h"
#include "tests/support/fresh_process.h"

namespace hubtest {
namespace {

using kit::URLErrorCode;

// Nothing beyond HubTest's seams.
class UpdateCheckTest : public HubTest {};

struct OutcomeCase {
  const char* name;
  std::optional<kit::Value> installed;  // "CFBundleShortVersionString"; nothing: absent
  kit::URLResult answer;
  std::optional<std::string> manualAlert;  // the alert of a manual check, if any
  std::optional<std::string> window;       // the update window's details, for both kinds
  bool dateStored;
};

// A 200 with a valid body, marked as not HTTP, must still fail as a read error.
kit::URLResult NotHttp() {
  kit::URLResult result = FakeNetwork::Http(200, "9.9.9");
  result.response->isHTTP = false;
  return result;
}

const std::string kReadFailed = "Could not read the online version file.";
const std::string kOnlineInvalid = "The online file does not contain a valid version.";
// Rows expecting this text have no readable installed version; those checks end before any
// request.
const std::string kVersionMissing = "The plug-in version is missing or invalid.";

// "1.0" shows an installed version of only two parts counts as missing, and 201 fails just as 404
// does. The last rows show spaces and line endings trimmed on both sides, a release counted newer
// than its beta, a stored date for every compared outcome, and a window only when the online
// version is newer.
std::vector<OutcomeCase> OutcomeCases() {
  return {
      {"no installed version", std::nullopt, FakeNetwork::Http(200, "9.9.9"), kVersionMissing,
       std::nullopt, false},
      {"installed version 1.0", kit::Value("1.0"), FakeNetwork::Http(200, "9.9.9"), kVersionMissing,
       std::nullopt, false},
      {"installed version not a text", kit::Value(2), FakeNetwork::Http(200, "9.9.9"),
       kVersionMissing, std::nullopt, false},
      {"network error", kit::Value("1.0.0"),
       kit::URLResult::failure(URLErrorCode::cannotConnectToHost, "refused"), kReadFailed,
       std::nullopt, false},
      {"response not HTTP", kit::Value("1.0.0"), NotHttp(), kReadFailed, std::nullopt, false},
      {"status 404", kit::Value("1.0.0"), FakeNetwork::Http(404, "9.9.9"), kReadFailed,
       std::nullopt, false},
      {"status 201", kit::Value("1.0.0"), FakeNetwork::Http(201, "9.9.9"), kReadFailed,
       std::nullopt, false},
      {"no version in the file", kit::Value("1.0.0"), FakeNetwork::Http(200, "<html>9.9.9"),
       kOnlineInvalid, std::nullopt, false},
      {"empty file", kit::Value("1.0.0"), FakeNetwork::Http(200, ""), kOnlineInvalid, std::nullopt,
       false},
      {"file not UTF-8", kit::Value("1.0.0"), FakeNetwork::Http(200, "9.9.9\xFF"), kOnlineInvalid,
       std::nullopt, false},
      {"same version", kit::Value(" 1.0.0\n"), FakeNetwork::Http(200, "1.0.0\r\n"),
       "You have the same version 1.0.0 as the one published on the website.", std::nullopt, true},
      {"installed newer", kit::Value("1.0.0"), FakeNetwork::Http(200, "\t0.9.12\n"),
       "Your version 1.0.0 is newer than the version 0.9.12 published on the website.",
       std::nullopt, true},
      {"installed release newer than its beta", kit::Value("1.0.0"),
       FakeNetwork::Http(200, "1.0.0b7"),
       "Your version 1.0.0 is newer than the version 1.0.0b7 published on the website.",
       std::nullopt, true},
      {"online newer", kit::Value("1.0.0"), FakeNetwork::Http(200, "1.0.1\n"), std::nullopt,
       "Installed version: 1.0.0\nAvailable version: 1.0.1", true},
  };
}

TEST_F(UpdateCheckTest, EveryOutcomeOfManualAndAutomaticChecks) {
  for (const OutcomeCase& row : OutcomeCases()) {
    for (const bool manual : {true, false}) {
      SCOPED_TRACE(std::string(row.name) + (manual ? ", manual" : ", automatic"));
      // Fresh defaults per round, so a date stored by one row cannot make the next automatic check
      // skip a week.
      const pdtest::DefaultsHome freshDefaults;
      // The recorders live in the fixture and would otherwise keep earlier rows' alerts and
      // windows.
      alerts_.clear();
      windows_.clear();
      HubBundle bundle(row.installed ? VersionInfo(*row.installed) : kit::Value::Dictionary{});
      useBundle(bundle);
      network_->answer(row.answer);
      // The request count grows across rows, so only the difference is compared.
      const std::size_t requestsBefore = network_->count();

      if (manual) {
        OVControllaAggiornamenti();
      } else {
        ControllaAggiornamenti(/*manual=*/false);
      }
      settle();

      // Unreadable installed versions make no request; every other row makes exactly one, manual
      // or automatic.
      const bool installedReadable = row.manualAlert != kVersionMissing;
      EXPECT_EQ(network_->count() - requestsBefore, installedReadable ? 1u : 0u);
      // Automatic checks show no alert for any outcome, while the update window appears for both
      // kinds.
      const std::vector<std::string> expectedAlerts =
          manual && row.manualAlert ? std::vector<std::string>{*row.manualAlert}
                                    : std::vector<std::string>{};
      EXPECT_EQ(alertTexts(), expectedAlerts);
      const std::vector<std::string> expectedWindows =
          row.window ? std::vector<std::string>{*row.window} : std::vector<std::string>{};
      EXPECT_EQ(windowDetails(), expectedWindows);
      const std::optional<kit::Value> stored = lastCheck();
      EXPECT_EQ(stored.has_value(), row.dateStored);
      if (row.dateStored && stored) {
        // The stored date is the still wall clock's reading.
        EXPECT_EQ(stored->date(), kit::Date{kNow});
      }
    }
  }
}

TEST_F(UpdateCheckTest, TheRequestIsAnUncachedGetOfTheVersionFileWithATenSecondTimeout) {
  HubBundle bundle(VersionInfo("1.0.0"));
  useBundle(bundle);
  OVControllaAggiornamenti();
  settle();
  ASSERT_EQ(network_->count(), 1u);
  const kit::URLRequest request = network_->requests()[0];
  EXPECT_EQ(request.url, "https://zentak.example/orvane/version.txt");
  // Each request skips the local cache, so a stale copy of the file cannot answer.
  EXPECT_EQ(request.cachePolicy, kit::URLRequestCachePolicy::reloadIgnoringLocalCacheData);
  EXPECT_EQ(request.timeoutInterval, 10.0);
}

TEST_F(UpdateCheckTest, OVUpdateVersionIsPreferredToTheShortVersion) {
  // With both keys present OVUpdateVersion wins, so 1.0.0 is compared with 1.5.0 instead of 9.9.9.
  HubBundle bundle({{"CFBundleShortVersionString", "9.9.9"}, {"OVUpdateVersion", "1.0.0"}});
  useBundle(bundle);
  network_->serve("1.5.0");
  OVControllaAggiornamenti();
  settle();
  EXPECT_EQ(windowDetails(),
            std::vector<std::string>{"Installed version: 1.0.0\nAvailable version: 1.5.0"});
}

TEST_F(UpdateCheckTest, TheVersionFileAddressComesFromInfoPlistThenTheEnvironment) {
  // OVReverseDomain takes the place of com.zentak as the prefix of the defaults key for the last
  // check.
  HubBundle bundle({{"CFBundleShortVersionString", "1.0.0"},
                    {"OVVersionFileURL", "https://mirror.example/v.txt"},
                    {"OVReverseDomain", "org.example"}});
  useBundle(bundle);
  network_->serve("1.0.0");
  OVControllaAggiornamenti();
  settle();
  ::setenv("ORVANE_VERSION_URL", "https://127.0.0.1:9/override.txt", 1);
  OVControllaAggiornamenti();
  settle();
  ::unsetenv("ORVANE_VERSION_URL");
  const std::vector<kit::URLRequest> requests = network_->requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].url, "https://mirror.example/v.txt");
  // The environment variable wins over the Info.plist address.
  EXPECT_EQ(requests[1].url, "https://127.0.0.1:9/override.txt");
  EXPECT_EQ(LastSuccessfulUpdateCheckKey(), "org.example.Orvane.LastSuccessfulUpdateCheck");
  EXPECT_TRUE(kit::UserDefaults::standard()
                  .objectForKey("org.example.Orvane.LastSuccessfulUpdateCheck")
                  .has_value());
}

// Pins a stuck in-flight flag: an address that never reaches a transfer must still end the
// request, or no check would ever run again.
TEST_F(UpdateCheckTest, AnAddressThatDoesNotParseEndsTheRequestWithTheReadFailure) {
  // The space keeps the address from parsing, so no transfer ever starts.
  HubBundle bundle({{"CFBundleShortVersionString", "1.0.0"},
                    {"OVVersionFileURL", "https://exa mple/version.txt"}});
  useBundle(bundle);
  network_->serve("1.0.0");
  // Two rounds: if the first had left the request marked in flight, the second would be dropped
  // and its alert missing.
  for (int attempt = 0; attempt < 2; ++attempt) {
    OVControllaAggiornamenti();
    settle();
  }
  EXPECT_EQ(network_->count(), 0u);
  EXPECT_EQ(alertTexts(), (std::vector<std::string>{kReadFailed, kReadFailed}));
}

TEST_F(UpdateCheckTest, TwoManualChecksInQuickSuccessionMakeOneRequestAndOneAlert) {
  HubBundle bundle(VersionInfo("1.0.0"));
  useBundle(bundle);
  network_->serve("1.0.0");
  OVControllaAggiornamenti();
  // The second call comes while the first is still queued, so the two share one request and one
  // alert.
  OVControllaAggiornamenti();
  settle();
  EXPECT_EQ(network_->count(), 1u);
  EXPECT_EQ(alertTexts(),
            std::vector<std::string>{"You have the same version 1.0.0 as the one published on the "
                                     "website."});
}

TEST_F(UpdateCheckTest, AManualCheckDuringAnAutomaticRequestMakesItReport) {
  HubBundle bundle(VersionInfo("1.0.0"));
  useBundle(bundle);
  // A 500 fails the read, so a reporting check ends with an alert.
  network_->answer(FakeNetwork::Http(500, ""));
  ControllaAggiornamenti(/*manual=*/false);  // in flight until the loop runs
  // The manual call makes no second request; the queued automatic one now reports its failure.
  ControllaAggiornamenti(/*manual=*/true);
  settle();
  EXPECT_EQ(network_->count(), 1u);
  EXPECT_EQ(alertTexts(), std::vector<std::string>{kReadFailed});
}

TEST_F(UpdateCheckTest, AnAutomaticCheckDuringAManualRequestDoesNothing) {
  HubBundle bundle(VersionInfo("1.0.0"));
  useBundle(bundle);
  network_->answer(FakeNetwork::Http(500, ""));
  ControllaAggiornamenti(/*manual=*/true);
  // The automatic call while a manual one is queued makes neither a request nor a change.
  ControllaAggiornamenti(/*manual=*/false);
  settle();
  EXPECT_EQ(network_->count(), 1u);
  EXPECT_EQ(alertTexts(), std::vector<std::string>{kReadFailed});
  // The flags are down again: the next check asks anew and stays quiet when automatic.
  ControllaAggiornamenti(/*manual=*/false);
  settle();
  // A second request shows that both in-flight flags were cleared.
  EXPECT_EQ(network_->count(), 2u);
  // Still one alert: the new automatic check failed quietly.
  EXPECT_EQ(alertTexts().size(), 1u);
}

struct SkipCase {
  const char* name;
  std::optional<kit::Value> stored;
  bool automaticAsks;
};

TEST_F(UpdateCheckTest, TheAutomaticCheckSkipsAWeekAfterASuccessfulOneAndTheManualNever) {
  // 604799 seconds after a success the automatic check skips; at 604800, exactly seven days, it
  // asks. A date in the future or a stored value that is not a date does not block it, and the
  // manual check asks in every row.
  const std::vector<SkipCase> cases = {
      {"no date", std::nullopt, true},
      {"checked just now", kit::Value(kit::Date{kNow}), false},
      {"604799 s ago", kit::Value(kit::Date{kNow - 604799.0}), false},
      {"604800 s ago", kit::Value(kit::Date{kNow - 604800.0}), true},
      {"a year ago", kit::Value(kit::Date{kNow - 31536000.0}), true},
      {"a second in the future", kit::Value(kit::Date{kNow + 1.0}), true},
      {"not a date but a text", kit::Value("2023-11-14"), true},
      {"not a date but a number", kit::Value(kNow), true},
  };
  // One bundle serves every row; only the defaults are renewed each round.
  HubBundle bundle(VersionInfo("1.0.0"));
  useBundle(bundle);
  for (const SkipCase& row : cases) {
    for (const bool manual : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (manual ? ", manual" : ", automatic"));
      const pdtest::DefaultsHome freshDefaults;
      if (row.stored) {
        ASSERT_TRUE(kit::UserDefaults::standard().setObject(
            *row.stored, "com.zentak.Orvane.LastSuccessfulUpdateCheck"));
      }
      const std::size_t before = network_->count();
      ControllaAggiornamenti(manual);
      settle();
      // Every manual round asks; an automatic round asks only where the row says so.
      EXPECT_EQ(network_->count() - before, manual || row.automaticAsks ? 1u : 0u);
    }
  }
}

// The run loop's clock drives the hourly timer; the wall clock dates the checks.
class UpdateTimerTest : public UpdateCheckTest {
 protected:
  // The run loop reads this manual clock, so the hourly timer fires only when runFor moves it on.
  UpdateTimerTest() { kit::RunLoop::main().setTimeSource(&loopClock_); }

  // Runs the loop's clock forward, then lets the checks it started finish.
  void runFor(double seconds) {
    // Runs the loop to the new time, firing the timers due, then settles the requests they queued.
    kit::RunLoop::main().runUntil(loopClock_.now() + seconds);
    settle();
  }

  kit::ManualTimeSource loopClock_;
};

// The timer is started once per process: in a process whose earlier tests started it, a start
// here would change nothing.
TEST_F(UpdateTimerTest, AFailedCheckIsRepeatedEveryHour) {
  // Runs in a fresh process, so the timer has not yet been started there.
  pdtest::RunInFreshProcess([&] {
    HubBundle bundle(VersionInfo("1.0.0"));
    useBundle(bundle);
    network_->answer(FakeNetwork::Http(404, ""));
    // Starting the timer also checks at once, before the first hour.
    OVAvviaControlloAggiornamentiAutomatico();
    OVAvviaControlloAggiornamentiAutomatico();  // a second start changes nothing
    settle();
    EXPECT_EQ(network_->count(), 1u);
    // After 3599 seconds nothing has fired; one more second completes the hour and asks again.
    runFor(3599.0);
    EXPECT_EQ(network_->count(), 1u);
    runFor(1.0);
    EXPECT_EQ(network_->count(), 2u);
    // Two more hours make two more requests, four in all.
    runFor(2 * 3600.0);
    EXPECT_EQ(network_->count(), 4u);
    EXPECT_TRUE(alertTexts().empty());
    // Failures are never stored as a successful check.
    EXPECT_FALSE(lastCheck().has_value());
  });
}

TEST_F(UpdateTimerTest, AfterASuccessfulCheckTheHourlyChecksWaitAWeek) {
  pdtest::RunInFreshProcess([&] {
    HubBundle bundle(VersionInfo("1.0.0"));
    useBundle(bundle);
    network_->serve("1.0.0");
    OVAvviaControlloAggiornamentiAutomatico();
    settle();
    EXPECT_EQ(network_->count(), 1u);
    // Three hourly firings ask nothing, since the wall clock still reads the time of the stored
    // success.
    runFor(3 * 3600.0);
    EXPECT_EQ(network_->count(), 1u);
    // Only the wall clock moves on a full week; the next hourly firing then asks again.
    wallClock_.advance(604800.0);
    runFor(3600.0);
    EXPECT_EQ(network_->count(), 2u);
    EXPECT_TRUE(alertTexts().empty());
    // The new success is dated with the advanced wall clock.
    EXPECT_EQ(lastCheck()->date(), kit::Date{kNow + 604800.0});
  });
}

}  // namespace
}  // namespace hubtest

namespace hubtest {
namespace {

TEST_F(UpdateCheckTest, OutcomeMessagesAreLookedUpThenFilled) {
  HubBundle bundle(VersionInfo("1.0.0"));
  // The table is keyed by the English text; the entry uses %2$@ and %1$@ to put the online version
  // first.
  bundle.writeTable("OVUpdateMessages",
                    {{"Your version %@ is newer than the version %@ published on the website.",
                      "Online %2$@, installata %1$@."}});
  useBundle(bundle);
  // An online 0.5.0 is older than 1.0.0, giving the "newer than" message that the table replaces.
  network_->serve("0.5.0\n");
  OVControllaAggiornamenti();
  settle();
  EXPECT_EQ(alerts_.alerts().size(), 1u);
  EXPECT_EQ(alerts_.alerts().at(0).informativeText, "Online 0.5.0, installata 1.0.0.");
}

}  // namespace
}  // namespace hubtest
