// Brevand's cursors: the loader and the 63 cursor methods, each making its cursor once and
// keeping it.
#pragma once

#include <memory>
#include <string_view>

#include "brevand/cursor/cursor_table.h"
#include "host/kit/cursor.h"

// Makes a cursor of the image "<name>.pdf" in the plug-in bundle's resources (the bundle found
// by its identifier) with the hot spot (x, y). A missing or unreadable image logs
// "Image did not load: <full path>" and gives nullptr. The caller owns the result.
std::unique_ptr<kit::Cursor> NewCursor(std::string_view name, short x, short y);

// The same from "<name>.tiff", with the first representation of "<name>@2X.tiff" added when that
// file loads too (without it the cursor has the single resolution). Same log and result.
std::unique_ptr<kit::Cursor> NewCursorTIFF(std::string_view name, short x, short y);

// The cursor methods. Each returns its cursor, made on the first call and kept until the
// process ends; while its image cannot be loaded it returns nullptr and tries (and logs) again on
// the next call. host: none; tool delegates call them on the main thread.
class ZentakCursor {
 public:
#define PD_DECLARE_CURSOR_METHOD(method, Image, hotX, hotY) static kit::Cursor* method();
  BREVAND_CURSORS(PD_DECLARE_CURSOR_METHOD)
#undef PD_DECLARE_CURSOR_METHOD

  // How many cursor methods there are, and the one at `position` in the fixed order (nullptr
  // outside 0 to kCount - 1, or while its image is missing).
  static constexpr int kCount = kBrevandCursorCount;
  static kit::Cursor* cursorAtPosition(int position);
};
