// Plug-ins loaded side by side keep their own host handle and bundle cache: Brevand, Ostrana and
// the probe bundle are opened as the host opens them, and each still answers with its own bundle.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "host/kit/bundle.h"
#include "host/kit/log.h"
#include "host/sdk/entry.h"
#include "host/sdk/external.h"
#include "host/sdk/host_side/palette_control.h"
#include "host/sdk/palette.h"
#include "tests/support/defaults_home.h"

namespace {

struct LoadedPlugin {
  kit::Bundle* bundle = nullptr;
  void* handle = nullptr;

  template <typename F>
  F entry(const char* name) const {
    return reinterpret_cast<F>(dlsym(handle, name));
  }
};

LoadedPlugin open(const std::string& bundlePath) {
  LoadedPlugin plugin;
  plugin.bundle = kit::Bundle::load(bundlePath);
  if (plugin.bundle != nullptr) {
    plugin.handle = dlopen(plugin.bundle->executablePath().c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  return plugin;
}

TEST(BundleSeparationTest, BrevandAndAProbeKeepTheirOwnHandleAndBundle) {
  pdtest::DefaultsHome home;
  const LoadedPlugin probe = open(PD_TEST_BUNDLES_DIR "/ProbeA.bundle");
  const LoadedPlugin brevand = open(PD_BUNDLES_DIR "/Brevand.bundle");
  ASSERT_NE(probe.handle, nullptr) << dlerror();
  ASSERT_NE(brevand.handle, nullptr) << dlerror();
  auto probeInit = probe.entry<XTNLInitializeParamFunction>("XTNLInitializeParam");
  auto probeReport =
      probe.entry<XTNLDidFinishLaunchingNotificationFunction>("XTNLDidFinishLaunchingNotification");
  auto brevandInit = brevand.entry<XTNLInitializeParamFunction>("XTNLInitializeParam");
  ASSERT_NE(probeInit, nullptr);
  ASSERT_NE(probeReport, nullptr);
  ASSERT_NE(brevandInit, nullptr);

  kit::LogCapture log;
  // Brevand is initialised after the probe: a shared handle would make the probe report
  // Brevand's bundle, and a shared cache would make Brevand's names the probe's.
  static PDExternal probeExternal(probe.bundle);
  static PDExternal brevandExternal(brevand.bundle);
  EXPECT_EQ(probeInit(&probeExternal), 0);
  EXPECT_EQ(brevandInit(&brevandExternal), 0);
  probeReport();

  EXPECT_EQ(log.count("ProbeA: value 1, bundle com.zentak.test.ProbeA"), 1)
      << testing::PrintToString(log.lines());
  const std::vector<PDToolPaletteWindow> windows = PDToolPaletteWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].title, brevand.bundle->localizedString("Brevand", "", ""));
  EXPECT_EQ(windows[0].palette->Groups()[0][0]->Name(),
            brevand.bundle->localizedString("B&V Origins", "", ""));
}

// Three plug-ins, each initialised after the other: both palettes take their names from their own
// bundle, and the probe, initialised first, still reports its own.
TEST(BundleSeparationTest, BrevandOstranaAndAProbeKeepTheirOwnHandleAndBundle) {
  pdtest::DefaultsHome home;
  PDClearToolPalettes();
  const LoadedPlugin probe = open(PD_TEST_BUNDLES_DIR "/ProbeB.bundle");
  const LoadedPlugin brevand = open(PD_BUNDLES_DIR "/Brevand.bundle");
  const LoadedPlugin ostrana = open(PD_BUNDLES_DIR "/Ostrana.bundle");
  ASSERT_NE(probe.handle, nullptr) << dlerror();
  ASSERT_NE(brevand.handle, nullptr) << dlerror();
  ASSERT_NE(ostrana.handle, nullptr) << dlerror();
  auto probeInit = probe.entry<XTNLInitializeParamFunction>("XTNLInitializeParam");
  auto probeReport =
      probe.entry<XTNLDidFinishLaunchingNotificationFunction>("XTNLDidFinishLaunchingNotification");
  auto brevandInit = brevand.entry<XTNLInitializeParamFunction>("XTNLInitializeParam");
  auto ostranaInit = ostrana.entry<XTNLInitializeParamFunction>("XTNLInitializeParam");
  ASSERT_NE(probeInit, nullptr);
  ASSERT_NE(probeReport, nullptr);
  ASSERT_NE(brevandInit, nullptr);
  ASSERT_NE(ostranaInit, nullptr);

  kit::LogCapture log;
  static PDExternal probeExternal(probe.bundle);
  static PDExternal brevandExternal(brevand.bundle);
  static PDExternal ostranaExternal(ostrana.bundle);
  EXPECT_EQ(probeInit(&probeExternal), 0);
  EXPECT_EQ(brevandInit(&brevandExternal), 0);
  EXPECT_EQ(ostranaInit(&ostranaExternal), 0);
  probeReport();

  EXPECT_EQ(log.count("ProbeB: value 2, bundle com.zentak.test.ProbeB"), 1)
      << testing::PrintToString(log.lines());
  const std::vector<PDToolPaletteWindow> windows = PDToolPaletteWindows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0].title, brevand.bundle->localizedString("Brevand", "", ""));
  EXPECT_EQ(windows[1].title, ostrana.bundle->localizedString("Ostrana", "", ""));
  EXPECT_NE(windows[1].title, windows[0].title);
  EXPECT_EQ(windows[1].palette->Groups()[0][0]->Name(),
            ostrana.bundle->localizedString("OT Door", "", ""));
  EXPECT_EQ(windows[0].palette->Groups()[0][0]->Name(),
            brevand.bundle->localizedString("B&V Origins", "", ""));
  PDClearToolPalettes();
}

// The foundation's statics and functions are each plug-in's own: none of them is exported, so the
// loader can never bind one plug-in's name to another's copy.
TEST(BundleSeparationTest, TheFoundationIsHiddenInsideEachPlugin) {
  pdtest::DefaultsHome home;
  const char* const plugins[] = {PD_BUNDLES_DIR "/Brevand.bundle", PD_BUNDLES_DIR "/Ostrana.bundle",
                                 PD_TEST_BUNDLES_DIR "/ProbeA.bundle"};
  // gExternal, XTNLBundle(), its cache xtnlBundle and ZTKLocalizeString(std::string_view) as the
  // compiler names them.
  const char* const hidden[] = {
      "gExternal", "_Z10XTNLBundlev", "_ZZ10XTNLBundlevE10xtnlBundle",
      "_Z17ZTKLocalizeStringB5cxx11St17basic_string_viewIcSt11char_traitsIcEE"};
  for (const char* path : plugins) {
    const LoadedPlugin plugin = open(path);
    ASSERT_NE(plugin.handle, nullptr) << path << ": " << dlerror();
    EXPECT_NE(dlsym(plugin.handle, "XTNLInitializeParam"), nullptr) << path;
    for (const char* name : hidden) {
      EXPECT_EQ(dlsym(plugin.handle, name), nullptr) << path << " exports " << name;
    }
  }
}

}  // namespace
