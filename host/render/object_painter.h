// Paints drawing objects onto a cairo context whose user space is the drawing's (units, v down).
#pragma once

#include <cairo.h>

#include <optional>

#include "host/sdk/object_list.h"

namespace render {

struct PaintStyle {
  // When set, every object is outlined in this colour only: no fill, no shadow, its own width.
  std::optional<PDColor> outlineColor;
};

// Paints the object (a container: its children, in order). Leaves the context's state as it
// found it. Objects with non-finite geometry are skipped, since cairo would refuse them.
void paintObject(cairo_t* cr, const PDObject& object, const PaintStyle& style);
void paintObjects(cairo_t* cr, const PDObjectList& objects, const PaintStyle& style);

// The cairo angle (0 at three o'clock, clockwise with y down) of a host arc angle (0 at twelve
// o'clock, clockwise on screen).
inline double cairoAngle(double arcAngle) {
  return arcAngle - 1.5707963267948966;
}

}  // namespace render
