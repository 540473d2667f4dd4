// Builds a plug-in's tool palette from its table of tools.
#include "foundation/tool_palette.h"

#include "foundation/bundle_access.h"
#include "foundation/palette_items.h"
#include "foundation/suite_identity.h"
#include "foundation/tool_attributes.h"

int PaletteGroupCount(std::span<const PaletteTool> tools) {
  // Starting at -1 makes an empty table give 0 groups. Groups {0, 2} give 3, and group 1 is still
  // added, empty.
  int highest = -1;
  for (const PaletteTool& tool : tools) {
    highest = tool.group > highest ? tool.group : highest;
  }
  return highest + 1;
}

std::string PaletteToolIdentifier(std::string_view group, const PaletteTool& tool) {
  return suite::SuiteIdentifier(group, tool.item);
}

std::string PaletteLocalized(kit::Bundle* bundle, std::string_view key) {
  // With no bundle, the key itself is the name.
  return bundle != nullptr ? GetLocalizedStrZTK(key, "", bundle) : std::string(key);
}

std::shared_ptr<PDToolPalette> BuildToolPalette(std::string_view group,
                                                std::span<const PaletteTool> tools,
                                                kit::Bundle* names) {
  // The palette's identifier uses the palette item, which keeps it apart from the tools' own
  // identifiers in the same group.
  auto palette =
      std::make_shared<PDToolPalette>(PDUUID(suite::SuiteIdentifier(group, suite::kPaletteItem)));
  const int groups = PaletteGroupCount(tools);
  // Each group index triggers a scan of the whole table, so within a group the tools keep their
  // table order. A tool with a negative group matches no index and is never added.
  for (int index = 0; index < groups; ++index) {
    // The group is added before its tools, so the index passed to AddTool already exists.
    palette->AddGroup();
    for (const PaletteTool& tool : tools) {
      if (tool.group != index) {
        continue;
      }
      const std::string identifier = PaletteToolIdentifier(group, tool);
      // Each tool's attributes come from its own lookup, which reads the defaults resource anew.
      const PDToolAttr attributes = GetMyToolAttributes(PDToolID(identifier));
      palette->AddTool(CreatePDToolPaletteItemRef(PaletteLocalized(names, tool.nameKey), identifier,
                                                  kPDDrawingToolType, tool.flags, attributes,
                                                  tool.icon, tool.makeDelegate()),
                       tool.group);
    }
  }
  return palette;
}
