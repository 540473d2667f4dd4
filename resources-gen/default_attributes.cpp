// Writes a plug-in's "default attributes.plist": each palette tool's starting attributes under its
// canonical identifier, in the data form the plug-in reads back. Built once per plug-in, linked
// with that plug-in's code and the small file that lists its tools' identifiers.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "default_attributes.h"
#include "foundation/tool_attributes.h"
#include "host/kit/property_list.h"

namespace {

// Every tool starts with a black pen of width 1 and no fill: the host's natural attributes.
PDToolAttr startingAttributes() {
  return PDToolAttr();
}

kit::Value::Dictionary attributesByTool() {
  kit::Value::Dictionary entries;
  for (const std::string& identifier : PaletteToolIdentifiers()) {
    const std::string key = PDToolID(identifier).UUIDString();
    entries[key] = kit::Value(DataFromToolAttributes(startingAttributes()));
  }
  return entries;
}

}  // namespace

// Arguments: the bundle's Resources folder, then a stamp file touched on success.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s RESOURCES_DIR STAMP\n", argv[0]);
    return 2;
  }
  const std::filesystem::path file =
      std::filesystem::path(argv[1]) / std::string(kDefaultAttributesFile);
  if (!kit::writePropertyListFile(file, kit::Value(attributesByTool()),
                                  kit::PropertyListFormat::Xml)) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return 1;
  }
  std::ofstream(argv[2]) << "done\n";
  return 0;
}
