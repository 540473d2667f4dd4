// The example sessions stand alone: played the way the demo plays them (scripts/play-examples,
// one after another into one folder), each shows and saves what it does when played by itself
// with a fresh settings folder, as its comments describe it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

const std::filesystem::path kExamples = std::filesystem::path(PD_SOURCE_DIR) / "examples";

// What the demo printed, per session: the lines after each "== examples/NAME.session" line.
std::map<std::string, std::string> outputBySession(const std::string& printed) {
  std::map<std::string, std::string> sessions;
  std::string* current = nullptr;
  size_t start = 0;
  while (start < printed.size()) {
    size_t end = printed.find('\n', start);
    end = end == std::string::npos ? printed.size() : end + 1;
    const std::string line = printed.substr(start, end - start);
    if (line.rfind("== examples/", 0) == 0) {
      current = &sessions[std::filesystem::path(line.substr(3, line.size() - 4)).stem()];
    } else if (current != nullptr) {
      *current += line;
    }
    start = end;
  }
  return sessions;
}

TEST(ExamplesStandAloneTest, EachExampleGivesInTheDemoWhatItGivesAlone) {
  // The address the demo uses: nothing listens there, so the update check fails at once.
  ::setenv("ORVANE_VERSION_URL", "https://127.0.0.1:1/orvane/version.txt", 1);
  TempDir demo;
  const std::string command = shellQuoted(PD_SOURCE_DIR "/scripts/play-examples") + " " +
                              shellQuoted(PD_PDHOST) + " " + shellQuoted(demo.str() + "/out") +
                              " >" + shellQuoted(demo.str() + "/printed") + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::map<std::string, std::string> printed =
      outputBySession(fileText(demo.path() / "printed"));

  int played = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kExamples)) {
    if (entry.path().extension() != ".session") {
      continue;
    }
    ++played;
    const std::string name = entry.path().stem();
    TempDir alone;
    const PdhostRun run =
        runPdhost(alone, {"--out", (alone.path() / "out").string(), entry.path().string()});
    ASSERT_EQ(run.status, 0) << name << ": " << run.err;
    ASSERT_TRUE(printed.count(name)) << name << " was not played by the demo";
    EXPECT_EQ(printed.at(name), run.out) << name;
    if (!std::filesystem::exists(alone.path() / "out")) {
      continue;
    }
    for (const auto& saved : std::filesystem::directory_iterator(alone.path() / "out")) {
      const std::string kind = saved.path().extension();
      if (kind == ".txt" || kind == ".svg") {
        EXPECT_EQ(fileText(demo.path() / "out" / saved.path().filename()), fileText(saved.path()))
            << name << ": " << saved.path().filename();
      }
    }
  }
  EXPECT_GT(played, 0);
  ::unsetenv("ORVANE_VERSION_URL");
}

}  // namespace
}  // namespace pdtest
