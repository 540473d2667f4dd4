// Brevand's tool palette: the foundation's palette rows made from the tool table, and the palette
// built from them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "brevand/tools/tool_table.h"
#include "foundation/tool_palette.h"
#include "host/sdk/palette.h"

namespace kit {
class Bundle;
}

// The palette rows of the 32 tools, in palette order: each tool's item is its number and its
// flags are 0.
std::span<const PaletteTool> BrevandPaletteTools();

// The number of palette groups: one more than the highest group of the table.
int BrevandGroupCount();

// The tool's identifier string (vendor prefix, Brevand's group code, its number as the item).
std::string BrevandToolIdentifier(const BrevandTool& tool);

// The string-table key of the palette window's title.
inline constexpr const char* kBrevandPaletteTitleKey = "Brevand";
// Where the palette window opens: 32 from the top, 44 from the left.
inline constexpr PDTPoint<double> kBrevandPaletteTopLeft{32.0, 44.0};

// Builds the palette: one group after another, each tool with its name looked up in `names`, its
// starting attributes, a new delegate and its icon. Needs gExternal set.
std::shared_ptr<PDToolPalette> BuildBrevandPalette(kit::Bundle* names);
