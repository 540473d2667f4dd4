// The host's own handles on the palette windows plug-ins open: listing them, finding a tool in
// them, and closing them all between sessions. pdhost and the tests use them; plug-ins never do.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/kit/export.h"
#include "host/sdk/palette.h"
#include "host/sdk/point.h"

// A palette window the host opened for a plug-in.
struct PD_API PDToolPaletteWindow {
  std::string title;
  int kind = 0;
  PDTPoint<double> topLeft;  // v from the top, h from the left of the screen
  std::shared_ptr<PDToolPalette> palette;
};

// The open palette windows, in the order they were opened.
PD_API std::vector<PDToolPaletteWindow> PDToolPaletteWindows();

// A tool of any open palette found by its identifier (any case) or, failing that, by its name;
// the first match in window and palette order, or nullptr.
PD_API PDToolPaletteItemRef PDFindPaletteTool(std::string_view nameOrID);

// Closes every palette window and chooses no tool (a fresh host session).
PD_API void PDClearToolPalettes();
