// Brevand's palette rows, made once from the tool table, and the palette built from them.
#include "brevand/palette.h"

#include <array>
#include <cstddef>

#include "foundation/suite_identity.h"

namespace {

// Palette tools are drawing tools (the host's type 1) with no item flags.
constexpr unsigned kItemFlags = 0;

constexpr std::array<PaletteTool, 32> paletteRows(std::span<const BrevandTool> tools) {
  std::array<PaletteTool, 32> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const BrevandTool& tool = tools[i];
    rows[i] = PaletteTool{tool.nameKey, static_cast<std::uint64_t>(tool.number),
                          kItemFlags,   tool.group,
                          tool.icon,    tool.makeDelegate};
  }
  return rows;
}

}  // namespace

std::span<const PaletteTool> BrevandPaletteTools() {
  static const std::array<PaletteTool, 32> rows = paletteRows(BrevandTools());
  return rows;
}

int BrevandGroupCount() {
  return PaletteGroupCount(BrevandPaletteTools());
}

std::string BrevandToolIdentifier(const BrevandTool& tool) {
  return suite::SuiteIdentifier(suite::kBrevandGroup, static_cast<std::uint64_t>(tool.number));
}

std::shared_ptr<PDToolPalette> BuildBrevandPalette(kit::Bundle* names) {
  return BuildToolPalette(suite::kBrevandGroup, BrevandPaletteTools(), names);
}
