// The cursor setters, each a thin wrapper that makes its method's cursor current.
#include "brevand/cursor/cursor_setters.h"

#include "brevand/cursor/zentak_cursor.h"

// Each BREVAND_CURSORS entry becomes a setter named after its image, which makes the entry's
// cursor method's cursor current; the hotX and hotY columns are not used here.
#define PD_DEFINE_CURSOR_SETTER(method, Image, hotX, hotY) \
  void Set##Image() {                                      \
    MakeCursorCurrent(ZentakCursor::method());             \
  }
// kCursorSettersInOrder below expands this same list with the same Set##Image naming, so each
// table entry names a setter defined here, in list order.
BREVAND_CURSORS(PD_DEFINE_CURSOR_SETTER)
#undef PD_DEFINE_CURSOR_SETTER

#define PD_DEFINE_ELLIPSE_SETTER(Image, circleMethod) \
  void Set##Image() {                                 \
    MakeCursorCurrent(ZentakCursor::circleMethod());  \
  }
BREVAND_ELLIPSE_CURSORS(PD_DEFINE_ELLIPSE_SETTER)
#undef PD_DEFINE_ELLIPSE_SETTER

const std::array<CursorSetter, kBrevandCursorCount> kCursorSettersInOrder = {
#define PD_CURSOR_SETTER_ENTRY(method, Image, hotX, hotY) &Set##Image,
    BREVAND_CURSORS(PD_CURSOR_SETTER_ENTRY)
#undef PD_CURSOR_SETTER_ENTRY
};
