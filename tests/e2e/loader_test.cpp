// pdhost's bundle loading seen from outside: the host's call order, separate statics per bundle,
// faulty bundles reported and skipped, and script errors that name their line.
#include <gtest/gtest.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "host/kit/property_list.h"
#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

const std::string kProbeA = std::string(PD_TEST_BUNDLES_DIR) + "/ProbeA.bundle";
const std::string kProbeB = std::string(PD_TEST_BUNDLES_DIR) + "/ProbeB.bundle";
const std::string kNoVendorName = std::string(PD_TEST_BUNDLES_DIR) + "/ProbeNoVendorName.bundle";
const std::string kThrowingInit = std::string(PD_TEST_BUNDLES_DIR) + "/ProbeThrowingInit.bundle";
const std::string kOtherVersion = std::string(PD_TEST_BUNDLES_DIR) + "/ProbeOtherVersion.bundle";

// The lines of `text` that hold `part`.
size_t linesHolding(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    count += text.substr(start, end - start).find(part) != std::string::npos ? 1u : 0u;
    start = end + 1;
  }
  return count;
}

TEST(LoaderTest, TwoBundlesKeepTheirOwnStaticsAndAreToldInTheHostsOrder) {
  TempDir dir;
  const auto session = dir.write("empty.session", "# nothing to do\n");
  const PdhostRun run =
      runPdhost(dir, {"--bundle", kProbeA, "--bundle", kProbeB, session.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // Both initialise before either hears that launching finished; a shared static would make
  // ProbeA report ProbeB's value or bundle.
  const std::vector<std::string> expected = {
      R"(ProbeA: initialised with bundle com.zentak.test.ProbeA, greeting "Hello from probe A")",
      R"(ProbeB: initialised with bundle com.zentak.test.ProbeB, greeting "Hello from probe B")",
      "ProbeA: value 1, bundle com.zentak.test.ProbeA",
      "ProbeB: value 2, bundle com.zentak.test.ProbeB",
  };
  EXPECT_EQ(linesStartingWith(run.log, "Probe"), expected) << run.log;
}

TEST(LoaderTest, LoadsEveryBundleOfTheDefaultFolder) {
  TempDir dir;
  const PdhostRun run = runPdhost(dir, {dir.write("empty.session", "").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(linesStartingWith(run.log, "pdhost: loaded Brevand ").size(), 1u) << run.log;
  EXPECT_EQ(linesStartingWith(run.log, "pdhost: loaded OrvaneHub ").size(), 1u) << run.log;
  // The test bundles live elsewhere: a default run never loads them.
  EXPECT_TRUE(linesStartingWith(run.log, "ProbeA:").empty()) << run.log;
}

struct FaultCase {
  std::string bundle;
  std::string logged;
  size_t linesNamingIt = 1;  // log lines that name the bundle, the loader's report among them
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << std::filesystem::path(c.bundle).filename().string();
}

class FaultyBundleTest : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultyBundleTest, IsReportedAndSkippedWhileTheOthersLoad) {
  TempDir dir;
  const auto session = dir.write("s.session", "echo still here\n");
  const PdhostRun run =
      runPdhost(dir, {"--bundle", GetParam().bundle, "--bundle", kProbeA, session.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "still here\n");
  EXPECT_NE(run.log.find(GetParam().logged), std::string::npos) << run.log;
  // Nothing more of the bundle is heard: a bundle of another version that was asked for its
  // identifier would throw and add a line.
  EXPECT_EQ(linesHolding(run.log, std::filesystem::path(GetParam().bundle).stem().string()),
            GetParam().linesNamingIt)
      << run.log;
  EXPECT_EQ(linesStartingWith(run.log, "ProbeA: value 1").size(), 1u) << run.log;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyBundleTest,
    testing::Values(
        FaultCase{kNoVendorName, "lacks the entry function XTNLVendorName; skipped"},
        FaultCase{kThrowingInit,
                  "bundle ProbeThrowingInit failed while initialising: faulty plug-in refuses"},
        FaultCase{kOtherVersion,
                  "ProbeOtherVersion.bundle answers XTNLVersion 2, but this host speaks version 1; "
                  "skipped"},
        // The bundle reader reports the missing Info.plist as well.
        FaultCase{"/nonexistent/Nowhere.bundle", "is not a bundle", 2}));

// Where the last loadable segment of the shared object `file` ends: a debug build keeps its
// debugging sections after it, so cutting the file in half may leave every segment whole.
std::uint64_t loadableEnd(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  ElfW(Ehdr) header{};
  in.read(reinterpret_cast<char*>(&header), sizeof header);
  std::uint64_t end = 0;
  for (std::size_t i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment{};
    in.seekg(static_cast<std::streamoff>(header.e_phoff + i * sizeof segment));
    in.read(reinterpret_cast<char*>(&segment), sizeof segment);
    if (segment.p_type == PT_LOAD) {
      end = std::max<std::uint64_t>(end, segment.p_offset + segment.p_filesz);
    }
  }
  EXPECT_GT(end, 0u);
  return end;
}

// A copy of the built bundle `source` named `name` in `dir`, its code file renamed to match and
// its bundle identifier set to `identifier`.
std::filesystem::path copiedBundle(const TempDir& dir, const std::string& source,
                                   const std::string& name, const std::string& identifier) {
  const std::filesystem::path copy = dir.path() / (name + ".bundle");
  std::filesystem::copy(source, copy, std::filesystem::copy_options::recursive);
  const std::filesystem::path codeFolder = copy / "Contents" / "Linux";
  const std::string sourceName = std::filesystem::path(source).stem().string();
  std::filesystem::rename(codeFolder / (sourceName + ".so"), codeFolder / (name + ".so"));
  const std::filesystem::path info = copy / "Contents" / "Info.plist";
  std::optional<kit::Value> plist = kit::readPropertyListFile(info);
  EXPECT_TRUE(plist && plist->dictionary());
  kit::Value::Dictionary entries = *plist->dictionary();
  entries["CFBundleIdentifier"] = kit::Value(identifier);
  entries["CFBundleExecutable"] = kit::Value(name);
  EXPECT_TRUE(kit::writePropertyListFile(info, kit::Value(entries), kit::PropertyListFormat::Xml));
  return copy;
}

// Pins two faults: a truncated .so killed the host with SIGBUS inside dlopen, and a hub's code
// copied into a second bundle loaded again and doubled its menu items.
TEST(LoaderTest, DamagedOrDuplicatedCodeIsReportedAndSkippedWhileTheOthersLoad) {
  struct Case {
    const char* name;
    std::function<std::filesystem::path(const TempDir&)> bundle;
    std::string logged;
  };
  const Case cases[] = {
      {"code cut within its loadable part",
       [](const TempDir& dir) {
         const auto copy = copiedBundle(dir, kProbeB, "ProbeCut", "com.zentak.test.ProbeCut");
         const auto code = copy / "Contents" / "Linux" / "ProbeCut.so";
         std::filesystem::resize_file(code, loadableEnd(code) / 2);
         return copy;
       },
       "ProbeCut.so is truncated: a loadable segment lies beyond the end of the file; skipped"},
      {"code that is no ELF file",
       [](const TempDir& dir) {
         const auto copy = copiedBundle(dir, kProbeB, "ProbeText", "com.zentak.test.ProbeText");
         std::ofstream(copy / "Contents" / "Linux" / "ProbeText.so") << "not code at all";
         return copy;
       },
       "ProbeText.so is shorter than an ELF header; skipped"},
      {"ProbeA's code in a bundle of another identifier",
       [](const TempDir& dir) {
         return copiedBundle(dir, kProbeA, "ProbeCopy", "com.zentak.test.ProbeCopy");
       },
       "is the plug-in 6F2C1A90-4B7E-4D3A-ffff-000000000001, which is loaded already; skipped"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const auto session = dir.write("s.session", "echo still here\n");
    const std::filesystem::path bundle = c.bundle(dir);
    const PdhostRun run = runPdhost(dir, {"--bundle", kProbeA, "--bundle", bundle.string(),
                                          "--bundle", kProbeB, session.string()});
    EXPECT_EQ(run.status, 0) << c.name << run.err;
    EXPECT_EQ(run.out, "still here\n") << c.name;
    EXPECT_NE(run.log.find(c.logged), std::string::npos) << c.name << "\n" << run.log;
    EXPECT_EQ(linesStartingWith(run.log, "ProbeA: initialised").size(), 1u) << c.name << run.log;
    EXPECT_EQ(linesStartingWith(run.log, "ProbeB: initialised").size(), 1u) << c.name << run.log;
  }
}

TEST(LoaderTest, ABundleNamedTwiceIsInitialisedOnce) {
  TempDir dir;
  const auto session = dir.write("empty.session", "");
  const PdhostRun run =
      runPdhost(dir, {"--bundle", kProbeA + "/", "--bundle", kProbeA, session.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(linesStartingWith(run.log, "ProbeA: initialised").size(), 1u) << run.log;
  EXPECT_NE(run.log.find("is loaded already; skipped"), std::string::npos) << run.log;
}

TEST(LoaderTest, ABadScriptLineStopsWithItsFileAndLine) {
  TempDir dir;
  const auto session = dir.write("bad.session", "echo one\n# comment\n\nfrobnicate 3\necho two\n");
  const PdhostRun run = runPdhost(dir, {"--bundle", kProbeA, session.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");  // checked before the first line ran
  EXPECT_NE(run.err.find(session.string() + ":4: unknown command \"frobnicate\""),
            std::string::npos)
      << run.err;
}

TEST(LoaderTest, AFailingLineStopsTheSessionsThatFollow) {
  TempDir dir;
  const auto first = dir.write("first.session", "echo one\necho \"two\nsave\n");
  const auto second = dir.write("second.session", "echo never\n");
  const PdhostRun run = runPdhost(dir, {first.string(), second.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("first.session:2: unterminated"), std::string::npos) << run.err;
}

TEST(LoaderTest, CommandLineMistakesExitWithTwo) {
  TempDir dir;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"--frobnicate", "x.session"}, {"--out"}}) {
    EXPECT_EQ(runPdhost(dir, args).status, 2);
  }
}

TEST(LoaderTest, HelpDescribesOptionsCoordinatesAndCommands) {
  TempDir dir;
  const PdhostRun run = runPdhost(dir, {"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* part : {"--out DIR", "--bundles DIR", "--bundle PATH", "--trace", "--log FILE",
                           "Coordinates", "echo TEXT", "log FILE"}) {
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace pdtest
