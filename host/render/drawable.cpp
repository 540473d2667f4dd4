// The renderer's test of what it can draw, and the painting that skips the rest.
#include "host/render/drawable.h"

#include <algorithm>
#include <cmath>

#include "host/kit/log.h"
#include "host/sdk/object_finite.h"

namespace render {
namespace {

bool finite(const PDTRect<double>& r) {
  return std::isfinite(r.top) && std::isfinite(r.left) && std::isfinite(r.bottom) &&
         std::isfinite(r.right);
}

// What the object's paths touch in user space: its bounds, for the kinds kept as a rectangle
// the whole turned rectangle (an arc is flattened by the size of its whole ellipse), grown by
// the pen and moved by the shadow as the painter draws them.
PDTRect<double> reach(const PDObject& o) {
  PDTRect<double> r = o.Bounds();
  if (o.IsRectKind()) {
    const PDTRect<double> rect = o.UnRtRect();
    const PDTPoint<double> m = rect.MidPt();
    const double half = std::hypot(rect.Width(), rect.Height()) / 2;
    r.Union(PDTRect<double>(m.h - half, m.v - half, m.h + half, m.v + half));
  }
  const PDAttributeRec& a = o.Attributes();
  if (std::isfinite(a.penWidth) && a.penWidth > 0) {
    r.Outset(a.penWidth / 2);
  }
  if (a.shadow && a.shadow->opacity > 0 && std::isfinite(a.shadow->offset.v) &&
      std::isfinite(a.shadow->offset.h)) {
    PDTRect<double> shadow = r;
    r.Union(shadow.Offset(a.shadow->offset.h, a.shadow->offset.v));
  }
  return r;
}

bool onDevice(cairo_t* cr, double h, double v) {
  cairo_user_to_device(cr, &h, &v);
  return std::abs(h) <= kMaxDeviceCoordinate && std::abs(v) <= kMaxDeviceCoordinate;
}

// The font size on the device: the smaller of its two axes.
double deviceFontSize(cairo_t* cr, double size) {
  double hx = size;
  double hy = 0;
  double vx = 0;
  double vy = size;
  cairo_user_to_device_distance(cr, &hx, &hy);
  cairo_user_to_device_distance(cr, &vx, &vy);
  return std::min(std::hypot(hx, hy), std::hypot(vx, vy));
}

const char* reason(Undrawable why) {
  switch (why) {
    case Undrawable::kNotFinite:
      return "a coordinate is not finite";
    case Undrawable::kTooLarge:
      return "it is too large to draw";
    case Undrawable::kTooSmall:
      return "its text is too small to draw";
    case Undrawable::kNo:
      break;
  }
  return "";
}

}  // namespace

Undrawable undrawable(cairo_t* cr, const PDObject& object) {
  if (!PDObjectIsFinite(object)) {
    return Undrawable::kNotFinite;
  }
  const PDTRect<double> r = reach(object);
  if (!finite(r)) {
    return Undrawable::kTooLarge;  // finite numbers whose sums overflow
  }
  if (!onDevice(cr, r.left, r.top) || !onDevice(cr, r.right, r.top) ||
      !onDevice(cr, r.left, r.bottom) || !onDevice(cr, r.right, r.bottom)) {
    return Undrawable::kTooLarge;
  }
  if (object.ObjectType() == kTextObj && object.TextData().TextStyle().FontSize() > 0 &&
      !(deviceFontSize(cr, object.TextData().TextStyle().FontSize()) >= kMinDeviceFontSize)) {
    return Undrawable::kTooSmall;
  }
  return Undrawable::kNo;
}

bool withinPageRange(const PDTRect<double>& rect) {
  return finite(rect) && std::max({std::abs(rect.left), std::abs(rect.top), std::abs(rect.right),
                                   std::abs(rect.bottom)}) <= kMaxPageCoordinate;
}

void paintDrawable(cairo_t* cr, const PDObjectList& objects, const PaintStyle& style,
                   const std::string& prefix) {
  int place = 0;
  for (const PDObject& object : objects) {
    const std::string here = prefix + std::to_string(++place);
    if (object.IsContainer()) {
      paintDrawable(cr, *object.GroupList(), style, here + ".");
      continue;
    }
    const Undrawable why = undrawable(cr, object);
    if (why != Undrawable::kNo) {
      kit::log("pdhost: " + here + " (type " + std::to_string(object.ObjectType()) +
               ") was not drawn: " + reason(why));
      continue;
    }
    paintObject(cr, object, style);
  }
}

}  // namespace render
