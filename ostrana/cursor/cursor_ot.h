// Ostrana's cursors: the nine cursor methods, each making its cursor once from the plug-in's own
// bundle and keeping it, and the setters the tools call.
#pragma once

#include "foundation/cursor_loader.h"
#include "host/kit/cursor.h"
#include "ostrana/cursor/cursor_table.h"

// The cursor methods. Each returns its cursor, made on the first call and kept until the
// process ends; while its image cannot be loaded it returns nullptr and tries (and logs) again on
// the next call. host: none; tool delegates call them on the main thread.
class ZentakCursor {
 public:
#define PD_DECLARE_CURSOR_METHOD(method, Image, hotX, hotY, Setter) static kit::Cursor* method();
  OSTRANA_CURSORS(PD_DECLARE_CURSOR_METHOD)
#undef PD_DECLARE_CURSOR_METHOD
};

// Each asks its cursor method for the cursor and makes it current; while the cursor's image is
// missing the current cursor stays as it was (the method logs). host: none; the tools call them
// from cursorUpdate and createObjects.
#define PD_DECLARE_CURSOR_SETTER(method, Image, hotX, hotY, Setter) void Setter();
OSTRANA_CURSORS(PD_DECLARE_CURSOR_SETTER)
#undef PD_DECLARE_CURSOR_SETTER
