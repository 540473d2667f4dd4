// Caption texts placed at a point and the on-canvas hint (a small text in a white rounded box).
#pragma once

#include <string_view>

#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"

// Fills `object` (a text object the caller made) with `text` in black as a caption and moves it
// so that its middle (centred) or its top-left corner lands on `point`.
void CreaOggettoTesto(PDDB* db, std::string_view text, const PDTPoint<double>& point, bool centred,
                      PDObject& object);
// The same; the style is accepted and not used.
void CreaOggettoTesto(PDDB* db, std::string_view text, const PDTPoint<double>& point, bool centred,
                      PDObject& object, const PDTextStyleRecord& style);

// Appends to `list` (shared with the caller) a hint: a white rounded box with a shadow, then a
// 12-point black text whose bottom-left corner is `position`. Sizes are screen sizes, divided by
// the zoom of the tool's drawing up to a zoom of 10. A box that would start above 10 or left of
// 10 drawing units is moved in, text and all.
void MostraTipsString(PDDB* db, CPDDrawingTool* tool, PDObjectList list, std::string_view hint,
                      const PDTPoint<double>& position);
