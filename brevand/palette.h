// Brevand's tool palette as one table, and the palette built from it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "host/sdk/palette.h"

namespace kit {
class Bundle;
}

// One tool of the palette.
struct BrevandTool {
  int number;                                 // palette number, 1 to 32
  const char* nameKey;                        // the key of its name in the string table
  std::uint64_t item;                         // the last group of its identifier
  int group;                                  // the palette group, 0 to 8
  const char* icon;                           // the PDF resource of its icon, without extension
  CPDDrawingToolDelegate* (*makeDelegate)();  // a new delegate, never freed
};

// The 32 tools in palette order.
std::span<const BrevandTool> BrevandTools();

// The number of palette groups: one more than the highest group of the table.
int BrevandGroupCount();

// The tool's identifier string (vendor prefix, Brevand's group code, its item number).
std::string BrevandToolIdentifier(const BrevandTool& tool);

// The string-table key of the palette window's title.
inline constexpr const char* kBrevandPaletteTitleKey = "Brevand";
// Where the palette window opens: 32 from the top, 44 from the left.
inline constexpr PDTPoint<double> kBrevandPaletteTopLeft{32.0, 44.0};

// The text of `key` in the default string table of `bundle`; the key itself when the table lacks
// it or there is no bundle.
std::string BrevandLocalized(kit::Bundle* bundle, const char* key);

// Builds the palette: one group after another, each tool with its name looked up in `names`, its
// starting attributes, a new delegate and its icon. Needs gExternal set.
std::shared_ptr<PDToolPalette> BuildBrevandPalette(kit::Bundle* names);
