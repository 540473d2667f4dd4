// Brevand's cursors: the 63 cursor methods, each making its cursor once and keeping it.
#pragma once

#include "brevand/cursor/cursor_table.h"
#include "foundation/cursor_loader.h"
#include "host/kit/cursor.h"

// The images come from the plug-in bundle's resources through the foundation's NewCursor (the
// plug-in form), which Brevand's tests call too.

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
