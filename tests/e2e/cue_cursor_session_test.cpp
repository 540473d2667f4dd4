// What a session shows of the sound cues and cursors of the built bundles: the cues each bundle
// carries, and the cues and cursors that pdhost's --trace logs while Brevand's tools run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "host/kit/sound.h"
#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

namespace fs = std::filesystem;

const char* const kCueFiles[] = {"Drop Sound.aiff",   "Error Sound.aiff", "Insert Obj Sound.aiff",
                                 "No Obj Sound.aiff", "Pick Sound.aiff",  "Switch Sound.aiff"};

TEST(CueCursorSessionTest, EveryBuiltBundleCarriesTheSixCuesAndTheyLoad) {
  std::vector<std::string> bundles;
  for (const fs::directory_entry& entry : fs::directory_iterator(PD_BUNDLES_DIR)) {
    if (entry.path().extension() == ".bundle") {
      bundles.push_back(entry.path().filename().string());
      for (const char* cue : kCueFiles) {
        const fs::path file = entry.path() / "Contents/Resources" / cue;
        EXPECT_NE(kit::Sound::initWithContentsOfFile(file.string(), true), nullptr) << file;
      }
    }
  }
  EXPECT_NE(std::find(bundles.begin(), bundles.end(), "Brevand.bundle"), bundles.end());
}

PdhostRun playBrevand(const TempDir& dir, std::vector<std::string> extra) {
  std::vector<std::string> args = {"--bundle", std::string(PD_BUNDLES_DIR) + "/Brevand.bundle",
                                   "--out", (dir.path() / "out").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(std::string(PD_SOURCE_DIR) + "/examples/brevand.session");
  return runPdhost(dir, args);
}

size_t count(const std::string& log, const std::string& line) {
  size_t n = 0;
  for (const std::string& found : linesStartingWith(log, line)) {
    n += found == line ? 1u : 0u;
  }
  return n;
}

// The origins tool shows its base-line cursors and, with Option, the drop cursor and cue; each
// of the six other tools in the session commits once with the insert cue. All of it comes from
// the built bundle: nothing fails to load.
TEST(CueCursorSessionTest, TraceLogsBrevandsCursorsAndCuesAsTheSessionPlays) {
  TempDir dir;
  const PdhostRun run = playBrevand(dir, {"--trace"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* cursor : {"PiantaCursor", "ProspettoCursor", "DumpCursor"}) {
    EXPECT_GE(count(run.log, std::string("pdhost: cursor ") + cursor), 1u) << cursor << run.log;
  }
  EXPECT_EQ(count(run.log, "pdhost: sound Insert Obj Sound"), 6u) << run.log;
  EXPECT_EQ(count(run.log, "pdhost: sound Drop Sound"), 1u) << run.log;
  EXPECT_EQ(run.log.find("did not load"), std::string::npos) << run.log;
}

TEST(CueCursorSessionTest, WithoutTraceNoCueOrCursorIsLogged) {
  TempDir dir;
  const PdhostRun run = playBrevand(dir, {});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(linesStartingWith(run.log, "pdhost: sound").empty()) << run.log;
  EXPECT_TRUE(linesStartingWith(run.log, "pdhost: cursor").empty()) << run.log;
}

}  // namespace
}  // namespace pdtest
