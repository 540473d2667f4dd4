// A save that meets a full disk stops the script with the file's name and the line, whatever the
// kind of file: the output file is a link to /dev/full, where every write fails with ENOSPC.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

const std::string kOstrana = std::string(PD_BUNDLES_DIR) + "/Ostrana.bundle";

struct FullDiskSave {
  const char* file;
  const char* command;  // the script line that saves `file`, the fourth line of the script
  const char* reason;   // what the message says after the file's name
};

void PrintTo(const FullDiskSave& c, std::ostream* os) {
  *os << c.command;
}

class FullDiskSaveTest : public testing::TestWithParam<FullDiskSave> {};

TEST_P(FullDiskSaveTest, StopsTheScriptNamingTheFileAndTheLine) {
  if (!std::filesystem::exists("/dev/full")) {
    GTEST_SKIP() << "this machine has no /dev/full";
  }
  TempDir dir;
  const std::filesystem::path out = dir.path() / "out";
  std::filesystem::create_directories(out);
  std::filesystem::create_symlink("/dev/full", out / GetParam().file);
  const std::string script =
      std::string("drawing canvas 0 0 100 100\nline 0 0 50 50\npopover Door\n") +
      GetParam().command + "\necho after the save\n";
  const PdhostRun run = runPdhost(
      dir, {"--bundle", kOstrana, "--out", out.string(), dir.write("s.session", script).string()});
  EXPECT_EQ(run.status, 1);
  const std::string command = GetParam().command;
  const std::string expected = "s.session:4: " + command.substr(0, command.find(' ')) +
                               ": cannot write " + (out / GetParam().file).string() +
                               GetParam().reason;
  EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("after the save"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, FullDiskSaveTest,
    testing::Values(
        FullDiskSave{"plan.svg", "save plan.svg", ": No space left on device"},
        FullDiskSave{"plan.png", "save plan.png", ": No space left on device"},
        FullDiskSave{"plan.pdf", "save plan.pdf", ": No space left on device"},
        FullDiskSave{"plan.txt", "save plan.txt", ""},
        FullDiskSave{"view.svg", "save-view drawingArea view.svg", ": No space left on device"},
        FullDiskSave{"view.png", "save-view drawingArea view.png", ": No space left on device"},
        FullDiskSave{"view.pdf", "save-view drawingArea view.pdf", ": No space left on device"}));

}  // namespace
}  // namespace pdtest
