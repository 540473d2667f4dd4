// pdhost's prefs command: keys of the suite's shared defaults domain written in each kind, read
// back, kept across runs, and bad requests stopped with the script line.
#include <gtest/gtest.h>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

// One bundle keeps the runs short; the command needs none.
const std::string kProbeA = std::string(PD_TEST_BUNDLES_DIR) + "/ProbeA.bundle";

// Each call rewrites prefs.session in dir and runs it. Because PDHOST_HOME lies inside dir, values
// set by one call are still there for the next call on the same dir.
PdhostRun play(const TempDir& dir, const std::string& script) {
  return runPdhost(dir, {"--bundle", kProbeA, dir.write("prefs.session", script).string()});
}

TEST(PrefsCommandTest, SetsEachKindGivenOrInferredAndGetsItBack) {
  const struct {
    std::string set;
    std::string printed;
  } cases[] = {
      {"ZTK-BV-BaseAngle real 0.5", "real 0.5"},
      {"ZTK-BV-BaseAngle real 2", "real 2"},
      {"ZTK-BV-BaseLineWidth int 4", "int 4"},
      {"ZTK-BV-BaseLineWidth -12", "int -12"},
      {"ZTK-BV-VisibleGuide bool false", "bool false"},
      {"ZTK-BV-VisibleGuide true", "bool true"},
      {"ZTK-BV-BasePt point 141.73228346456693 100", "point 141.73228346456693 100"},
      {"ZTK-BV-ProspettoPt -3.5 7", "point -3.5 7"},
      {"ZTK-BV-PuntoQuota 0.25", "real 0.25"},
      {"ZTK-OT-Label \"two words\"", "string \"two words\""},
      {"ZTK-OT-Label string 12", "string \"12\""},
  };
  TempDir dir;
  std::string script;
  std::string expected;
  for (const auto& c : cases) {
    // The key is the text before the first space. Each case adds a set and a get to one script.
    // For example, "ZTK-BV-BaseLineWidth -12" has no kind, and the get is expected to print
    // "ZTK-BV-BaseLineWidth int -12".
    const std::string key = c.set.substr(0, c.set.find(' '));
    script += "prefs set " + c.set + "\nprefs get " + key + "\n";
    expected += key + " " + c.printed + "\n";
  }
  // A key never set reads back as "absent" rather than as an error.
  script += "prefs get ZTK-BV-Nothing\n";
  expected += "ZTK-BV-Nothing absent\n";
  const PdhostRun run = play(dir, script);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expected);
}

TEST(PrefsCommandTest, AValueSetInOneRunIsThereInTheNext) {
  TempDir dir;
  ASSERT_EQ(play(dir, "prefs set ZTK-BV-BaseAngle real 0.75\n").status, 0);
  const PdhostRun run = play(dir, "prefs get ZTK-BV-BaseAngle\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "ZTK-BV-BaseAngle real 0.75\n");
}

TEST(PrefsCommandTest, ABadRequestStopsTheScriptAtItsLine) {
  const std::string requests[] = {
      "prefs set ZTK-BV-BaseLineWidth int 1.5", "prefs set ZTK-BV-VisibleGuide bool maybe",
      "prefs set ZTK-BV-BasePt point 1",        "prefs set ZTK-BV-BaseAngle real x",
      "prefs remove ZTK-BV-BaseAngle",          "prefs get",
  };
  for (const std::string& request : requests) {
    SCOPED_TRACE(request);
    TempDir dir;
    const PdhostRun run = play(dir, "echo first\n" + request + "\necho never\n");
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.out, "first\n");
    EXPECT_NE(run.err.find("prefs.session:2: prefs:"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace pdtest
