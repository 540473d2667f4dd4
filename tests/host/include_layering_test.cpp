// What the plug-in headers may include: nothing of the host's own side, the geometry headers
// stay light, the platform layer stands below the host's interface, and the host below the
// plug-ins.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> IncludesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> includes;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#include \"", 0) == 0) {
      includes.push_back(line.substr(10, line.find('"', 10) - 10));
    }
  }
  return includes;
}

// Pins a plug-in header reaching the host's driver, menu or palette controls.
TEST(IncludeLayering, PluginHeadersIncludeNothingHostSide) {
  const std::filesystem::path sdk = std::filesystem::path(PD_SOURCE_DIR) / "host" / "sdk";
  for (const auto& entry : std::filesystem::directory_iterator(sdk)) {
    if (entry.path().extension() != ".h") {
      continue;
    }
    for (const std::string& include : IncludesOf(entry.path())) {
      EXPECT_EQ(include.find("host_side/"), std::string::npos)
          << entry.path().filename() << " includes " << include;
    }
  }
}

// Pins point.h or rect.h pulling kit/value.h into every file that uses a point.
TEST(IncludeLayering, PointAndRectDoNotIncludeValue) {
  const std::filesystem::path sdk = std::filesystem::path(PD_SOURCE_DIR) / "host" / "sdk";
  for (const char* header : {"point.h", "rect.h"}) {
    for (const std::string& include : IncludesOf(sdk / header)) {
      EXPECT_NE(include, "host/kit/value.h") << header;
    }
  }
}

// Pins a platform file reaching up into the host's interface (the unit record of a number field).
TEST(IncludeLayering, KitIncludesNothingOfTheSdk) {
  const std::filesystem::path kit = std::filesystem::path(PD_SOURCE_DIR) / "host" / "kit";
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kit)) {
    if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") {
      continue;
    }
    ++files;
    for (const std::string& include : IncludesOf(entry.path())) {
      EXPECT_NE(include.rfind("host/sdk/", 0), 0u)
          << entry.path().filename() << " includes " << include;
    }
  }
  EXPECT_GT(files, 0) << "no files found under " << kit;
}

// Pins the stand-in reaching into a plug-in's code: the host knows plug-ins only through what
// they hand it, so it must build and run without any of them.
TEST(IncludeLayering, TheHostIncludesNoPluginCode) {
  const std::filesystem::path host = std::filesystem::path(PD_SOURCE_DIR) / "host";
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(host)) {
    if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") {
      continue;
    }
    ++files;
    for (const std::string& include : IncludesOf(entry.path())) {
      for (const char* plugin : {"foundation/", "brevand/", "ostrana/", "orvanehub/"}) {
        EXPECT_NE(include.rfind(plugin, 0), 0u)
            << entry.path().lexically_relative(host) << " includes " << include;
      }
    }
  }
  EXPECT_GT(files, 0) << "no files found under " << host;
}

}  // namespace
