// The free functions that make one of Brevand's cursors current, one per cursor method and five
// more that show the circle cursors for the ellipse tools.
#pragma once

#include <array>

#include "brevand/cursor/cursor_table.h"

// Each asks its cursor method for the cursor and makes it current; while the cursor's image is
// missing nothing changes (the method logs). host: none; tool delegates call them on the main
// thread, from cursorUpdate and createObjects.
#define PD_DECLARE_CURSOR_SETTER(method, Image, hotX, hotY) void Set##Image();
BREVAND_CURSORS(PD_DECLARE_CURSOR_SETTER)
#undef PD_DECLARE_CURSOR_SETTER

// SetEllisseBottomCursor() ... SetEllisseRightCursor(): the same cursor objects as the circle's.
#define PD_DECLARE_ELLIPSE_SETTER(Image, circleMethod) void Set##Image();
BREVAND_ELLIPSE_CURSORS(PD_DECLARE_ELLIPSE_SETTER)
#undef PD_DECLARE_ELLIPSE_SETTER

// The setters of the 63 cursor methods in the methods' fixed order, for stepping through them.
using CursorSetter = void (*)();
extern const std::array<CursorSetter, kBrevandCursorCount> kCursorSettersInOrder;
