// Brevand's cursors as one table, in their fixed order: the method, its image (the method's name
// with a capital first letter, which the setter's name also carries) and the hot spot.
#pragma once

// X(method, Image, hotX, hotY): the cursor method `method()` shows the image "Image.pdf" of the
// plug-in's resources with the hot spot (hotX, hotY), and its setter is `SetImage()`. The order
// is fixed: position 0 to 62, the order in which the cursor viewer steps through them.
#define BREVAND_CURSORS(X)                                         \
  X(piantaCursor, PiantaCursor, 7, 7)                              \
  X(prospettoCursor, ProspettoCursor, 7, 7)                        \
  X(dumpCursor, DumpCursor, 8, 9)                                  \
  X(bottomCursor, BottomCursor, 5, 10)                             \
  X(middleCursor, MiddleCursor, 5, 10)                             \
  X(topCursor, TopCursor, 5, 10)                                   \
  X(leftCursor, LeftCursor, 5, 10)                                 \
  X(centerCursor, CenterCursor, 5, 10)                             \
  X(rightCursor, RightCursor, 5, 10)                               \
  X(rectBottomCenterCursor, RectBottomCenterCursor, 5, 10)         \
  X(rectBottomLeftCursor, RectBottomLeftCursor, 5, 10)             \
  X(rectBottomRightCursor, RectBottomRightCursor, 5, 10)           \
  X(rectMiddleCenterCursor, RectMiddleCenterCursor, 5, 10)         \
  X(rectMiddleLeftCursor, RectMiddleLeftCursor, 5, 10)             \
  X(rectMiddleRightCursor, RectMiddleRightCursor, 5, 10)           \
  X(rectTopCenterCursor, RectTopCenterCursor, 5, 10)               \
  X(rectTopLeftCursor, RectTopLeftCursor, 5, 10)                   \
  X(rectTopRightCursor, RectTopRightCursor, 5, 10)                 \
  X(polyRegCentroBottomLato, PolyRegCentroBottomLato, 5, 10)       \
  X(polyRegCentroTopLato, PolyRegCentroTopLato, 5, 10)             \
  X(polyRegCentroVertexDX, PolyRegCentroVertexDX, 5, 10)           \
  X(polyRegCentroVertexSX, PolyRegCentroVertexSX, 5, 10)           \
  X(polyRegBottomLato, PolyRegBottomLato, 5, 10)                   \
  X(polyRegBottomVertex1, PolyRegBottomVertex1, 5, 10)             \
  X(polyRegTopLato, PolyRegTopLato, 5, 10)                         \
  X(polyRegTopVertex1, PolyRegTopVertex1, 5, 10)                   \
  X(polyRegBottomVertex2SX, PolyRegBottomVertex2SX, 5, 10)         \
  X(polyRegBottomVertex2DX, PolyRegBottomVertex2DX, 5, 10)         \
  X(polyRegTopVertex2SX, PolyRegTopVertex2SX, 5, 10)               \
  X(polyRegTopVertex2DX, PolyRegTopVertex2DX, 5, 10)               \
  X(cerchioBottomCursor, CerchioBottomCursor, 5, 10)               \
  X(cerchioCenterCursor, CerchioCenterCursor, 5, 10)               \
  X(cerchioTopCursor, CerchioTopCursor, 5, 10)                     \
  X(cerchioLeftCursor, CerchioLeftCursor, 5, 10)                   \
  X(cerchioRightCursor, CerchioRightCursor, 5, 10)                 \
  X(arcoUpBottomCursor, ArcoUpBottomCursor, 5, 10)                 \
  X(arcoUpTopCursor, ArcoUpTopCursor, 5, 10)                       \
  X(arcoDwTopCursor, ArcoDwTopCursor, 5, 10)                       \
  X(arcoDwBottomCursor, ArcoDwBottomCursor, 5, 10)                 \
  X(arcoFUpBottomLeftCursor, ArcoFUpBottomLeftCursor, 5, 10)       \
  X(arcoFUpBottomCenterCursor, ArcoFUpBottomCenterCursor, 5, 10)   \
  X(arcoFUpBottomRightCursor, ArcoFUpBottomRightCursor, 5, 10)     \
  X(arcoFUpTopCursor, ArcoFUpTopCursor, 5, 10)                     \
  X(arcoFDwTopLeftCursor, ArcoFDwTopLeftCursor, 5, 10)             \
  X(arcoFDwTopCenterCursor, ArcoFDwTopCenterCursor, 5, 10)         \
  X(arcoFDwTopRightCursor, ArcoFDwTopRightCursor, 5, 10)           \
  X(arcoFDwBottomCursor, ArcoFDwBottomCursor, 5, 10)               \
  X(settoreUpBottomCursor, SettoreUpBottomCursor, 5, 10)           \
  X(settoreUpTopCursor, SettoreUpTopCursor, 5, 10)                 \
  X(settoreDwTopCursor, SettoreDwTopCursor, 5, 10)                 \
  X(settoreDwBottomCursor, SettoreDwBottomCursor, 5, 10)           \
  X(settoreFissoCentro1Cursor, SettoreFissoCentro1Cursor, 5, 10)   \
  X(settoreFissoCentro2Cursor, SettoreFissoCentro2Cursor, 5, 10)   \
  X(settoreFissoCentro3Cursor, SettoreFissoCentro3Cursor, 5, 10)   \
  X(settoreFissoCentro4Cursor, SettoreFissoCentro4Cursor, 5, 10)   \
  X(settoreFissoEstremo1Cursor, SettoreFissoEstremo1Cursor, 5, 10) \
  X(settoreFissoEstremo2Cursor, SettoreFissoEstremo2Cursor, 5, 10) \
  X(settoreFissoEstremo3Cursor, SettoreFissoEstremo3Cursor, 5, 10) \
  X(settoreFissoEstremo4Cursor, SettoreFissoEstremo4Cursor, 5, 10) \
  X(settoreFissoEstremo5Cursor, SettoreFissoEstremo5Cursor, 5, 10) \
  X(settoreFissoEstremo6Cursor, SettoreFissoEstremo6Cursor, 5, 10) \
  X(settoreFissoEstremo7Cursor, SettoreFissoEstremo7Cursor, 5, 10) \
  X(settoreFissoEstremo8Cursor, SettoreFissoEstremo8Cursor, 5, 10)

// The ellipse tools show the circle images: X(Ellipse setter's Image part, circle method).
#define BREVAND_ELLIPSE_CURSORS(X)            \
  X(EllisseBottomCursor, cerchioBottomCursor) \
  X(EllisseCenterCursor, cerchioCenterCursor) \
  X(EllisseTopCursor, cerchioTopCursor)       \
  X(EllisseLeftCursor, cerchioLeftCursor)     \
  X(EllisseRightCursor, cerchioRightCursor)

// PD_COUNT_CURSOR ignores all four arguments of a row and expands to the token "+1", so
// BREVAND_CURSORS(PD_COUNT_CURSOR) becomes one "+1" per row of the table. It exists only to
// produce that sum and is undefined right after its one use, so the name does not leak into the
// files that include this header.
#define PD_COUNT_CURSOR(method, Image, hotX, hotY) +1
// The count is worked out at compile time from the table itself. It starts at 0 and adds 1 per
// row, so the 63 rows shown give 0 + 63 = 63. ZentakCursor::kCount is set from this value, and
// zentak_cursor.cpp checks that its own index enum reaches the same number. Adding or removing a
// row therefore changes every size derived from the table together, with no second list to keep in
// step.
inline constexpr int kBrevandCursorCount = 0 BREVAND_CURSORS(PD_COUNT_CURSOR);
#undef PD_COUNT_CURSOR
// Pins the table at 63 rows, so a row added or dropped by accident stops the build. For example,
// deleting one row makes the sum 0 + 62 = 62, and the assertion fails. A deliberate change must
// update this number and the position range 0 to 62 described above. Reordering rows or inserting
// one in the middle still passes, but it shifts the position of every later cursor in the fixed
// order that cursorAtPosition follows.
static_assert(kBrevandCursorCount == 63, "Brevand has 63 cursor methods");
