// Ostrana's cursors as one table: the method, its image, the hot spot and the setter.
#pragma once

// X(method, Image, hotX, hotY, Setter): the cursor method `method()` shows the image "Image.pdf"
// of the plug-in's resources with the hot spot (hotX, hotY) from the image's top-left corner, and
// `Setter()` makes it current. The setters carry their own names: two do not follow the image's
// ("SetIntrattivoCursor", and "ParelleInterattivaCursor" shown by SetParallelInterattivaCursor).
// clang-format off
#define OSTRANA_CURSORS(X)                                                                    \
  X(fissoCursor,               FissoCursor,              8, 8, SetFissoCursor)                \
  X(interattivoCursor,         InterattivoCursor,        8, 8, SetIntrattivoCursor)           \
  X(handPositioningCursor,     HandPositioningCursor,    8, 3, SetHandPositioningCursor)      \
  X(parallel1Cursor,           Parallel1Cursor,          8, 8, SetParallel1Cursor)            \
  X(parallel2Cursor,           Parallel2Cursor,          8, 8, SetParallel2Cursor)            \
  X(parallel3Cursor,           Parallel3Cursor,          8, 8, SetParallel3Cursor)            \
  X(parallel4Cursor,           Parallel4Cursor,          8, 8, SetParallel4Cursor)            \
  X(parallelInterattivaCursor, ParelleInterattivaCursor, 8, 8, SetParallelInterattivaCursor)  \
  X(hammerCursor,              HammerCursor,             3, 8, SetHammerCursor)
// clang-format on
