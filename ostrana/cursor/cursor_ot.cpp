// Ostrana's cursor methods and setters, all read from the one cursor table.
#include "ostrana/cursor/cursor_ot.h"

#define PD_DEFINE_CURSOR(method, Image, hotX, hotY, Setter) \
  kit::Cursor* ZentakCursor::method() {                     \
    static kit::Cursor* cursor = nullptr;                   \
    return KeptCursor(cursor, #Image, hotX, hotY);          \
  }                                                         \
  void Setter() {                                           \
    MakeCursorCurrent(ZentakCursor::method());              \
  }
OSTRANA_CURSORS(PD_DEFINE_CURSOR)
#undef PD_DEFINE_CURSOR
