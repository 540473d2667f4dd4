// A plug-in's tool palette built from one table of its tools.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "host/sdk/palette.h"

namespace kit {
class Bundle;
}

// One tool of a plug-in's palette.
struct PaletteTool {
  const char* nameKey;                        // the key of its name in the string table
  std::uint64_t item;                         // the last group of its identifier
  unsigned flags;                             // the item flags, passed to the host unchanged
  int group;                                  // the palette group it joins
  const char* icon;                           // the PDF resource of its icon, without extension
  CPDDrawingToolDelegate* (*makeDelegate)();  // a new delegate, never freed
};

template <class Delegate>
CPDDrawingToolDelegate* MakeDelegate() {
  return new Delegate();
}

// The number of groups the tools fill: one more than the highest group.
int PaletteGroupCount(std::span<const PaletteTool> tools);

// The identifier string of `tool` in the plug-in of group code `group`.
std::string PaletteToolIdentifier(std::string_view group, const PaletteTool& tool);

// The text of `key` in the default string table of `bundle`; the key itself when the table lacks
// it or there is no bundle.
std::string PaletteLocalized(kit::Bundle* bundle, std::string_view key);

// Builds the palette of identifier (`group`, palette item): group after group, each tool with its
// name looked up in `names`, its identifier (`group`, its item), its starting attributes, a new
// delegate and its icon. Needs gExternal set; everything made lives until the process ends.
std::shared_ptr<PDToolPalette> BuildToolPalette(std::string_view group,
                                                std::span<const PaletteTool> tools,
                                                kit::Bundle* names);
