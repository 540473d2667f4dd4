// What the renderer draws: a drawing's objects, an optional overlay in a second colour, and the
// page they are drawn on.
#pragma once

#include <optional>

#include "host/sdk/color.h"
#include "host/sdk/object_list.h"
#include "host/sdk/rect.h"

namespace render {

struct Picture {
  // Drawn in their own attributes, bottom first.
  PDObjectList objects;
  // Drawn over them, outlines only, in overlayColor: the last preview and the construction
  // lines of a tool.
  PDObjectList overlay;
  PDColor overlayColor = PDColor(0.85, 0.1, 0.45);
  // The page in drawing units (v downward). Without one, the bounds of everything drawn plus
  // `margin` on every side.
  std::optional<PDTRect<double>> page;
  double margin = 20.0;
};

// The page the picture is drawn on: its own page when it has a non-empty one, else the extents
// of objects and overlay grown by the margin, else (nothing to draw) a 100 by 100 page at 0,0.
PDTRect<double> pageOf(const Picture& picture);

}  // namespace render
