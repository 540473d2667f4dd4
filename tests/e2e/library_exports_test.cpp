// libpdhost.so exports its interface and nothing of its insides, and that interface is all the
// bundles need: every name a plug-in imports resolves in libpdhost's exports or in the standard
// libraries the plug-in names. Each bundle in turn exports its entry functions and nothing else.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/kit/number_text.h"
#include "tests/support/elf_symbols.h"

namespace {

// The file this process mapped for libpdhost: the one the bundles bind to as well.
std::string libraryPath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&kit::formatNumber), &info) == 0 ||
      info.dli_fname == nullptr) {
    return {};
  }
  return info.dli_fname;
}

std::string fileName(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// Names that are the standard library's own templates, made in libpdhost for its own use.
bool isStandardLibraryName(std::string_view name) {
  for (std::string_view prefix : {"typeinfo for ", "typeinfo name for ", "vtable for ",
                                  "guard variable for ", "non-virtual thunk to "}) {
    if (name.starts_with(prefix)) {
      name.remove_prefix(prefix.size());
    }
  }
  // A function template's name follows its return type: "void std::vector<...>::...".
  return name.starts_with("std::") || name.starts_with("__gnu_cxx::") ||
         name.find(" std::") < name.find('(') || name.find(" __gnu_cxx::") < name.find('(');
}

// Pins the host library exporting every symbol it compiles (ten thousand, most of them
// instantiations of the standard library and of the XML reader it wraps).
TEST(LibraryExportsTest, TheHostLibraryExportsNothingOfItsInsides) {
  const std::string library = libraryPath();
  ASSERT_FALSE(library.empty());
  const std::optional<pdtest::DynamicTable> table = pdtest::readDynamicTable(library);
  ASSERT_TRUE(table) << library;
  const std::vector<std::string> exported = pdtest::exportedNames(*table);
  ASSERT_FALSE(exported.empty());
  // What wraps the libraries the stand-in uses stays inside it.
  const std::vector<std::string_view> foreign{"pugi::", "plist_t", "_plist",  "CURL",      "curl_",
                                              "cairo_", "SNDFILE", "SF_INFO", "(anonymous"};
  std::set<std::string> weak;
  for (const pdtest::DynamicSymbol& symbol : table->symbols) {
    if (symbol.defined && symbol.global && symbol.weak) {
      weak.insert(symbol.name);
    }
  }
  bool interface = false;
  for (const std::string& name : exported) {
    // The address sanitizer's marker beside each exported global (kit::debugLogging).
    if (name.starts_with("__odr_asan.")) {
      continue;
    }
    const std::string readable = pdtest::demangled(name);
    EXPECT_TRUE(name.starts_with("_Z")) << "exports a C-level name: " << name;
    for (std::string_view part : foreign) {
      EXPECT_EQ(readable.find(part), std::string::npos) << "exports " << readable;
    }
    EXPECT_FALSE(weak.contains(name) && isStandardLibraryName(readable))
        << "exports the standard library's " << readable;
    interface = interface || readable.starts_with("kit::formatNumber");
  }
  EXPECT_TRUE(interface) << "kit::formatNumber is not among the exports";
}

// Pins an interface class or function left unmarked: a bundle would then fail to load.
TEST(LibraryExportsTest, EveryNameABundleImportsIsDefined) {
  const std::string library = libraryPath();
  ASSERT_FALSE(library.empty());
  const std::optional<pdtest::DynamicTable> host = pdtest::readDynamicTable(library);
  ASSERT_TRUE(host) << library;
  const std::vector<std::string> names = pdtest::exportedNames(*host);
  const std::set<std::string> exported(names.begin(), names.end());

  // The host's own modules are checked too: they are opened only when a feature needs them, so
  // a name left unmarked would surface late. Some of them need nothing of the host library.
  const std::string folder = library.substr(0, library.size() - fileName(library).size());
  struct CodeFile {
    std::string path;
    bool plugin;
  };
  const CodeFile files[] = {
      {PD_BUNDLES_DIR "/Brevand.bundle/Contents/Linux/Brevand.so", true},
      {PD_BUNDLES_DIR "/Ostrana.bundle/Contents/Linux/Ostrana.so", true},
      {PD_BUNDLES_DIR "/OrvaneHub.bundle/Contents/Linux/OrvaneHub.so", true},
      {PD_TEST_BUNDLES_DIR "/ProbeTool.bundle/Contents/Linux/ProbeTool.so", true},
      {folder + "libpdhost_curl.so", false},
      {folder + "libpdhost_sndfile.so", false},
      {folder + "libpdhost_render.so", false},
      {folder + "libpdhost_pulse.so", false}};
  for (const auto& [bundle, isPlugin] : files) {
    const std::optional<pdtest::DynamicTable> plugin = pdtest::readDynamicTable(bundle);
    ASSERT_TRUE(plugin) << bundle;
    // The one shared host library, never a copy of its code inside the bundle.
    if (isPlugin) {
      EXPECT_NE(std::find(plugin->needed.begin(), plugin->needed.end(), fileName(library)),
                plugin->needed.end())
          << bundle;
    }
    std::vector<void*> others;
    for (const std::string& needed : plugin->needed) {
      if (needed == fileName(library)) {
        continue;
      }
      void* handle = dlopen(needed.c_str(), RTLD_LAZY | RTLD_LOCAL);
      ASSERT_NE(handle, nullptr) << bundle << " needs " << needed << ": " << dlerror();
      others.push_back(handle);
    }
    int fromHost = 0;
    for (const pdtest::DynamicSymbol& symbol : plugin->symbols) {
      if (symbol.defined || symbol.weak || symbol.name.empty()) {
        continue;
      }
      if (exported.contains(symbol.name)) {
        ++fromHost;
        continue;
      }
      const bool found = std::any_of(others.begin(), others.end(), [&](void* handle) {
        return dlsym(handle, symbol.name.c_str()) != nullptr;
      });
      EXPECT_TRUE(found) << fileName(bundle) << " imports " << pdtest::demangled(symbol.name)
                         << ", which nothing it loads defines";
    }
    EXPECT_TRUE(!isPlugin || fromHost > 0) << bundle << " imports nothing of the host library";
    for (void* handle : others) {
      dlclose(handle);
    }
  }
}

// Pins a bundle built without its export list, or a name added beside the entry functions: the
// bundles exported the standard library's instantiations and unique statics (Orvane Hub 138
// names) next to their five to seven entry functions.
TEST(LibraryExportsTest, EveryBundleExportsItsEntryFunctionsAndNothingElse) {
  const std::vector<std::string> identity = {"XTNLVersion", "XTNLIdentifier", "XTNLVendorID",
                                             "XTNLVendorName", "XTNLInitializeParam"};
  const auto with = [&](std::vector<std::string> more) {
    more.insert(more.end(), identity.begin(), identity.end());
    return more;
  };
  const std::vector<std::string> probe =
      with({"XTNLName", "XTNLDidFinishLaunchingNotification", "ProbeSetValue", "ProbeValue"});
  struct Case {
    std::string path;
    std::vector<std::string> exports;
  };
  const Case cases[] = {
      {PD_BUNDLES_DIR "/Brevand.bundle/Contents/Linux/Brevand.so", identity},
      {PD_BUNDLES_DIR "/Ostrana.bundle/Contents/Linux/Ostrana.so", identity},
      {PD_BUNDLES_DIR "/OrvaneHub.bundle/Contents/Linux/OrvaneHub.so",
       with({"XTNLName", "XTNLDidFinishLaunchingNotification"})},
      {PD_TEST_BUNDLES_DIR "/ProbeA.bundle/Contents/Linux/ProbeA.so", probe},
      {PD_TEST_BUNDLES_DIR "/ProbeB.bundle/Contents/Linux/ProbeB.so", probe},
      {PD_TEST_BUNDLES_DIR "/ProbeTool.bundle/Contents/Linux/ProbeTool.so", identity},
  };
  for (const Case& c : cases) {
    const std::optional<pdtest::DynamicTable> table = pdtest::readDynamicTable(c.path);
    ASSERT_TRUE(table) << c.path;
    const std::vector<std::string> names = pdtest::exportedNames(*table);
    const std::set<std::string> exported(names.begin(), names.end());
    const std::set<std::string> expected(c.exports.begin(), c.exports.end());
    EXPECT_EQ(exported, expected) << fileName(c.path);
  }
}

}  // namespace
