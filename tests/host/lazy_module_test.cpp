// The host's modules: found beside libpdhost and used when present; when missing, reported at
// start with one line each, and their feature fails cleanly at first use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "host/app/picture_output.h"
#include "host/kit/lazy_module.h"
#include "host/kit/log.h"
#include "host/kit/sound.h"
#include "host/kit/url_address.h"
#include "host/kit/url_transport.h"
#include "tests/support/temp_dir.h"

namespace {

const std::filesystem::path kCue =
    std::filesystem::path(PD_BUNDLES_DIR) / "Brevand.bundle/Contents/Resources/Drop Sound.aiff";

int linesWith(const kit::LogCapture& log, const std::string& text) {
  const std::vector<std::string> lines = log.lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(text) != std::string::npos;
  }));
}

TEST(LazyModule, ModulesAreFoundBesideLibpdhostAndUsed) {
  kit::LogCapture log;
  EXPECT_EQ(kit::reportMissingModules(), 0);
  EXPECT_TRUE(std::filesystem::exists(kit::moduleFolder() / "libpdhost.so"));
  EXPECT_NE(kit::Sound::initWithContentsOfFile(kCue.string(), false), nullptr);
  EXPECT_EQ(kit::webAddressScheme("HTTPS://zentak.example/orvane"), "https");
  pdtest::TempDir dir;
  std::string error;
  render::Picture picture;
  EXPECT_TRUE(pdhost::savePicture(picture, dir.path() / "empty.png", 1.0, error)) << error;
  EXPECT_TRUE(log.lines().empty());
}

// Pins a missing module going unnoticed until its feature is used, and then crashing the host.
TEST(LazyModule, MissingModulesAreReportedAtStartAndTheirFeaturesFailCleanly) {
  pdtest::TempDir empty;
  const kit::ModuleFolderForTesting folder(empty.path());
  kit::LogCapture log;
  EXPECT_EQ(kit::reportMissingModules(), 4);
  for (const char* file :
       {"libpdhost_curl.so", "libpdhost_sndfile.so", "libpdhost_render.so", "libpdhost_pulse.so"}) {
    EXPECT_EQ(linesWith(log, (empty.path() / file).string() + " is missing"), 1) << file;
  }
  log.clear();

  EXPECT_EQ(kit::Sound::initWithContentsOfFile(kCue.string(), true), nullptr);
  EXPECT_EQ(kit::Sound::initWithContentsOfFile(kCue.string(), false), nullptr);
  EXPECT_EQ(linesWith(log, "reading sound files is unavailable"), 1);

  EXPECT_EQ(kit::webAddressScheme("https://zentak.example/orvane"), std::nullopt);
  const kit::URLResult result = kit::makeCurlTransport()->perform(
      kit::URLRequest{"https://zentak.example/orvane"}, kit::URLTransferSettings{});
  ASSERT_TRUE(result.error.has_value());
  EXPECT_EQ(result.error->code, kit::URLErrorCode::unknown);
  EXPECT_NE(result.error->description.find("libpdhost_curl.so is missing"), std::string::npos);
  EXPECT_EQ(linesWith(log, "URL loading is unavailable"), 1);

  std::string error;
  EXPECT_FALSE(pdhost::savePicture(render::Picture{}, empty.path() / "out.png", 1.0, error));
  EXPECT_NE(error.find("saving pictures"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(empty.path() / "out.png"));
  EXPECT_EQ(linesWith(log, "saving pictures"), 1);
}

// Pins a damaged module being mapped, which kills the process with SIGBUS.
TEST(LazyModule, ATruncatedModuleIsRefusedBeforeItIsMapped) {
  pdtest::TempDir dir;
  const std::string whole = pdtest::fileText(kit::moduleFolder() / "libpdhost_render.so");
  // Past the headers but short of the code: debug builds carry megabytes of unmapped debug data.
  ASSERT_GT(whole.size(), 8192U);
  dir.write("libpdhost_render.so", whole.substr(0, 8192));
  const kit::ModuleFolderForTesting folder(dir.path());
  kit::LogCapture log;
  std::string error;
  EXPECT_FALSE(pdhost::savePicture(render::Picture{}, dir.path() / "out.svg", 1.0, error));
  EXPECT_NE(error.find("libpdhost_render.so is"), std::string::npos) << error;
  EXPECT_EQ(linesWith(log, "saving pictures (SVG, PNG, PDF) is unavailable"), 1);
}

}  // namespace
