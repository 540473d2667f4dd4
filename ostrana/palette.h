// Ostrana's tool palette as one table: the door, the window and the offset tool.
#pragma once

#include <span>

#include "foundation/tool_palette.h"

// The three tools in palette order, each in a group of its own.
std::span<const PaletteTool> OstranaTools();

// The string-table key of the palette window's title.
inline constexpr const char* kOstranaPaletteTitleKey = "Ostrana";
// Where the palette window opens: 32 from the top, 44 from the left.
inline constexpr PDTPoint<double> kOstranaPaletteTopLeft{32.0, 44.0};
