// Small plug-in bundles laid out in a temporary folder, for the foundation's tests.
#pragma once

#include <filesystem>
#include <string>

#include "host/kit/bundle.h"
#include "host/kit/property_list.h"
#include "tests/support/temp_dir.h"

namespace pdtest {

// A bundle folder <temp>/Test.bundle with an Info.plist naming `identifier`; tables and files
// are added before load() registers it.
class TestBundle {
 public:
  explicit TestBundle(const std::string& identifier) : root_(dir_.path() / "Test.bundle") {
    std::filesystem::create_directories(resources());
    kit::writePropertyListFile(root_ / "Contents" / "Info.plist",
                               kit::Value(kit::Value::Dictionary{
                                   {"CFBundleIdentifier", identifier},
                                   {"CFBundleName", "Test"},
                               }),
                               kit::PropertyListFormat::Xml);
  }

  std::filesystem::path resources() const { return root_ / "Contents" / "Resources"; }

  // Writes the string table `table` ("Localizable" for the default one).
  void writeTable(const std::string& table, const kit::Value::Dictionary& texts) const {
    kit::writePropertyListFile(resources() / "en.lproj" / (table + ".strings"), kit::Value(texts),
                               kit::PropertyListFormat::Xml);
  }

  // Writes a resource file with the given bytes.
  std::filesystem::path writeResource(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(resources());
    return dir_.write("Test.bundle/Contents/Resources/" + name, bytes);
  }

  kit::Bundle* load() const { return kit::Bundle::load(root_); }

 private:
  TempDir dir_;
  std::filesystem::path root_;
};

}  // namespace pdtest
