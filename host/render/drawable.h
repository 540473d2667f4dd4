// Which objects the renderer can draw faithfully, and the painting of a list that skips the
// others with a log line each, so that one bad object never costs the whole picture.
#pragma once

#include <cairo.h>

#include <string>

#include "host/render/object_painter.h"
#include "host/sdk/object_list.h"
#include "host/sdk/rect.h"

namespace render {

// The largest device coordinate (pixel or point from the page's corner) that the renderer
// draws. Cairo keeps paths in 24.8 fixed point, about 8.4 million either way, and flattens
// curves by their size on the device, so an object reaching further would come out wrong or
// take minutes to flatten.
inline constexpr double kMaxDeviceCoordinate = 4194304.0;
// Objects reaching beyond this many drawing units from the origin do not count towards a
// fitted page, and a given page beyond it is not used: within it, a page stays well inside
// kMaxDeviceCoordinate.
inline constexpr double kMaxPageCoordinate = 1e6;
// Texts smaller than this on the device are not drawn: cairo cannot invert a font matrix of
// next to nothing.
inline constexpr double kMinDeviceFontSize = 1e-3;

enum class Undrawable {
  kNo,         // it can be drawn
  kNotFinite,  // a coordinate, size or angle is not a finite number
  kTooLarge,   // it reaches beyond kMaxDeviceCoordinate
  kTooSmall,   // a text too small on the device for a font
};

// Whether `object`, not a container, can be drawn on `cr` with the context's current matrix.
Undrawable undrawable(cairo_t* cr, const PDObject& object);

// True when `rect` is finite and lies within kMaxPageCoordinate of the origin.
bool withinPageRange(const PDTRect<double>& rect);

// Paints the objects as paintObjects does, container by container, but skips every object that
// cannot be drawn with one log line naming it: `prefix` and its place in the list counted from
// 1, after the places of its containers ("object 3", "object 3.2" for prefix "object ").
void paintDrawable(cairo_t* cr, const PDObjectList& objects, const PaintStyle& style,
                   const std::string& prefix);

}  // namespace render
