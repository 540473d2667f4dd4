// Bundles: registry, Info.plist values, resources, string tables and the lookup by code address.
#include "host/kit/bundle.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "host/kit/log.h"
#include "host/kit/property_list.h"
#include "tests/support/plist_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using kit::Bundle;
using kit::Value;

// XML property-list text, used both for Info.plist and for the .strings tables.
std::string plist(const Value::Dictionary& entries) {
  return *kit::writePropertyList(Value(entries), kit::PropertyListFormat::Xml);
}

// A bundle folder in a temporary folder, with an identifier of its own so that bundles made by
// different tests in one process never claim the same one.
class BundleFolder : public ::testing::Test {
 protected:
  // The temporary folder's name makes the identifier unique, since the bundle registry lasts for
  // the whole process.
  BundleFolder()
      : root_(dir_.path() / "Sample.bundle"),
        identifier_("com.zentak.test." + dir_.path().filename().string()) {
    // The executable name "Sample" becomes Contents/Linux/Sample.so in executablePath.
    write("Contents/Info.plist", plist({{"CFBundleIdentifier", Value(identifier_)},
                                        {"CFBundleExecutable", Value("Sample")},
                                        {"CFBundleShortVersionString", Value("1.2.3")},
                                        {"OVUpdateVersion", Value("1.2.4b1")}}));
    // "Number" holds an integer, for the case where a table entry is not a string.
    write("Contents/Resources/en.lproj/Localizable.strings",
          plist({{"Rettangolo Fisso", Value("Fixed rectangle")}, {"Number", Value(5)}}));
    write("Contents/Resources/en.lproj/OVUpdateMessages.strings", plist({{"OK", Value("Fine")}}));
    write("Contents/Resources/icon.pdf", "%PDF-1.4");
    // The space in the name is what the URL test later sees encoded.
    write("Contents/Resources/default attributes.plist", plist({}));
    // This file exists only under en.lproj, for the lookup that falls back to English.
    write("Contents/Resources/en.lproj/Panel.nib", "<nib/>");
  }

  void write(const std::string& relative, const std::string& text) {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the bytes exactly as given.
    std::ofstream(file, std::ios::binary) << text;
  }

  // gtest's ASSERT macros only work in functions returning void, so this one can only check with
  // EXPECT.
  Bundle& loaded() {
    Bundle* bundle = Bundle::load(root_);
    EXPECT_NE(bundle, nullptr);
    return *bundle;
  }

  pdtest::TempDir dir_;
  std::filesystem::path root_;
  std::string identifier_;
};

TEST_F(BundleFolder, LoadRegistersOneObjectPerFolder) {
  Bundle& bundle = loaded();
  // A trailing slash and a "Contents/.." detour name the same folder and give back the object
  // already registered.
  EXPECT_EQ(Bundle::load(root_.string() + "/"), &bundle);
  EXPECT_EQ(Bundle::load(root_ / "Contents" / ".."), &bundle);
  EXPECT_EQ(Bundle::withIdentifier(identifier_), &bundle);
  EXPECT_EQ(Bundle::withIdentifier("com.zentak.test.nobody"), nullptr);
}

TEST_F(BundleFolder, PathsAndInfoValues) {
  Bundle& bundle = loaded();
  // Bundle paths are compared in resolved form, so the expectation resolves the root as well.
  const std::string root = std::filesystem::canonical(root_).string();
  EXPECT_EQ(bundle.identifier(), identifier_);
  EXPECT_EQ(bundle.bundlePath(), root);
  EXPECT_EQ(bundle.resourcePath(), root + "/Contents/Resources");
  EXPECT_EQ(bundle.executablePath(), root + "/Contents/Linux/Sample.so");
  EXPECT_EQ(bundle.infoValue("CFBundleShortVersionString"), Value("1.2.3"));
  EXPECT_EQ(bundle.infoValue("OVUpdateVersion"), Value("1.2.4b1"));
  // A key absent from Info.plist gives no value.
  EXPECT_FALSE(bundle.infoValue("CFBundleVersion"));
}

TEST_F(BundleFolder, MissingOrDamagedInfoPlistLoadsNothingWithOneLogLine) {
  struct Case {
    const char* name;
    std::optional<std::string> infoPlist;  // nullopt: no file
  };
  const Case cases[] = {
      {"missing", std::nullopt},
      {"damaged", "<plist><dict><key>CFBundle"},
      {"not a dictionary", "<plist version=\"1.0\"><string>x</string></plist>"},
      // Pins a crash: libplist overflowed its stack on these.
      {"nested 100000 deep, binary", pdtest::deepBinary(100000)},
      {"nested 200000 deep, xml", pdtest::deepXml(200000)},
  };
  for (const Case& c : cases) {
    // Each case gets its own folder, so no case can find a bundle already loaded for another.
    const auto folder = dir_.path() / c.name;
    std::filesystem::create_directories(folder / "Contents");
    if (c.infoPlist) {
      std::ofstream(folder / "Contents" / "Info.plist", std::ios::binary) << *c.infoPlist;
    }
    kit::LogCapture log;
    EXPECT_EQ(Bundle::load(folder), nullptr) << c.name;
    // A failed load writes exactly one log line, whatever the cause.
    EXPECT_EQ(log.lines().size(), 1u) << c.name;
  }
}

TEST_F(BundleFolder, ResourcesAreFoundInResourcesThenEnglish) {
  Bundle& bundle = loaded();
  const std::string resources = bundle.resourcePath();
  struct Case {
    const char* name;
    const char* type;
    std::optional<std::string> expected;
  };
  // A name may carry its extension with an empty type; empty names, "../" and absolute paths are
  // refused even when a file lies there.
  const Case cases[] = {
      {"icon", "pdf", resources + "/icon.pdf"},
      {"icon.pdf", "", resources + "/icon.pdf"},
      {"default attributes", "plist", resources + "/default attributes.plist"},
      {"Panel", "nib", resources + "/en.lproj/Panel.nib"},
      {"missing", "pdf", std::nullopt},
      {"", "pdf", std::nullopt},
      // Pins an escape from the Resources folder through a relative name.
      {"../Info", "plist", std::nullopt},
      {"/etc/hostname", "", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bundle.pathForResource(c.name, c.type), c.expected) << c.name;
  }
}

TEST_F(BundleFolder, ResourceURLsAreEncodedFileURLs) {
  Bundle& bundle = loaded();
  const std::optional<std::string> url = bundle.urlForResource("default attributes", "plist");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->rfind("file:///", 0), 0u);
  EXPECT_NE(url->find("/default%20attributes.plist"), std::string::npos);
  EXPECT_EQ(kit::pathFromFileURL(*url),
            std::filesystem::path(*bundle.pathForResource("default attributes", "plist")));
  EXPECT_FALSE(bundle.urlForResource("missing", "pdf"));
}

TEST(FileURL, DecodingRefusesWhatIsNoLocalPath) {
  // Refused in order: another scheme, a host other than localhost, no path, a cut or non-hex
  // escape, an encoded NUL, and a path with no scheme.
  const char* refused[] = {"https://zentak.example/a",
                           "file://host/a",
                           "file://",
                           "file:///a%2",
                           "file:///a%zz",
                           "file:///a%00b",
                           "/plain/path"};
  for (const char* url : refused) {
    EXPECT_FALSE(kit::pathFromFileURL(url)) << url;
  }
  // localhost counts as the local machine, and %20 decodes to a space.
  EXPECT_EQ(kit::pathFromFileURL("file://localhost/a%20b"), std::filesystem::path("/a b"));
}

TEST_F(BundleFolder, LocalizedStringsFallBackToTheValueThenTheKey) {
  Bundle& bundle = loaded();
  struct Case {
    const char* key;
    const char* value;
    const char* table;
    const char* expected;
  };
  // An empty table means Localizable; a missing key gives the given value if it is not empty, else
  // the key; a key is looked up only in the named table; an unknown table gives the key.
  const Case cases[] = {
      {"Rettangolo Fisso", "", "", "Fixed rectangle"},
      {"Rettangolo Fisso", "", "Localizable", "Fixed rectangle"},
      {"Missing key", "", "", "Missing key"},
      {"Missing key", "Fallback", "", "Fallback"},
      {"OK", "", "OVUpdateMessages", "Fine"},
      {"Rettangolo Fisso", "", "OVUpdateMessages", "Rettangolo Fisso"},
      {"OK", "", "NoSuchTable", "OK"},
      {"Number", "", "", "Number"},  // an entry that is no string counts as missing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bundle.localizedString(c.key, c.value, c.table), c.expected)
        << c.key << " / " << c.table;
  }
}

TEST_F(BundleFolder, AStringTableIsReadOnce) {
  Bundle& bundle = loaded();
  EXPECT_EQ(bundle.localizedString("Rettangolo Fisso", "", ""), "Fixed rectangle");
  // The file is rewritten after the first read, yet the old text still comes back, so each table
  // is read once per bundle and kept.
  write("Contents/Resources/en.lproj/Localizable.strings",
        plist({{"Rettangolo Fisso", Value("Changed")}}));
  EXPECT_EQ(bundle.localizedString("Rettangolo Fisso", "", ""), "Fixed rectangle");
}

TEST_F(BundleFolder, ADamagedStringTableGivesKeysWithOneLogLine) {
  // A cut-off text table and two very deep property lists.
  const std::pair<const char*, std::string> tables[] = {
      {"Broken", "\"a\" = "},
      {"DeepBinary", pdtest::deepBinary(100000)},  // pins a crash inside libplist
      {"DeepXml", pdtest::deepXml(200000)},
  };
  for (const auto& [table, bytes] : tables) {
    // All tables are written before the bundle is loaded, so none of them can have been read yet.
    write(std::string("Contents/Resources/en.lproj/") + table + ".strings", bytes);
  }
  Bundle& bundle = loaded();
  for (const auto& [table, bytes] : tables) {
    kit::LogCapture log;
    EXPECT_EQ(bundle.localizedString("a", "", table), "a") << table;
    EXPECT_EQ(bundle.localizedString("b", "", table), "b") << table;
    // Two lookups give one log line, so a table that fails to read is reported once and not on
    // each lookup.
    EXPECT_EQ(log.lines().size(), 1u) << table;
  }
}

void* openProbe(const char* name) {
  // PD_TEST_BUNDLES_DIR comes from the build; each probe bundle keeps its library under
  // Contents/Linux.
  const std::string code =
      std::string(PD_TEST_BUNDLES_DIR) + "/" + name + ".bundle/Contents/Linux/" + name + ".so";
  // RTLD_LOCAL keeps each library's symbols to itself, so dlsym on each handle finds that
  // library's own XTNLVersion.
  return dlopen(code.c_str(), RTLD_NOW | RTLD_LOCAL);
}

TEST(BundleForAddress, FindsTheBundleWhoseCodeHoldsTheAddress) {
  for (const char* name : {"ProbeA", "ProbeB"}) {
    void* code = openProbe(name);
    ASSERT_NE(code, nullptr) << name << ": " << dlerror();
    const void* function = dlsym(code, "XTNLVersion");
    ASSERT_NE(function, nullptr) << name;
    // The bundle is found from the function's address alone, without loading its folder through
    // Bundle::load.
    Bundle* bundle = Bundle::forAddress(function);
    ASSERT_NE(bundle, nullptr) << name;
    EXPECT_EQ(bundle->identifier(), std::string("com.zentak.test.") + name);
    // Asking again gives the same object, which is also registered under its identifier.
    EXPECT_EQ(Bundle::forAddress(function), bundle);
    EXPECT_EQ(Bundle::withIdentifier(bundle->identifier()), bundle);
  }
}

int functionOfTheTestProgram() {
  return 0;
}

// Pins a wrong answer: code outside any bundle must not borrow some other bundle.
TEST(BundleForAddress, AnAddressOutsideEveryBundleGivesNothing) {
  // A function of the test program, a function of the kit itself and null all lie outside every
  // bundle.
  EXPECT_EQ(Bundle::forAddress(reinterpret_cast<const void*>(&functionOfTheTestProgram)), nullptr);
  EXPECT_EQ(Bundle::forAddress(reinterpret_cast<const void*>(&kit::log)), nullptr);
  EXPECT_EQ(Bundle::forAddress(nullptr), nullptr);
}

}  // namespace
