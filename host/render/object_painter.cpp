// Per-kind painting of drawing objects with cairo: a path per kind, then one fill-and-stroke.
#include "host/render/object_painter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/sdk/dimension.h"
#include "host/sdk/shape_math.h"
#include "host/sdk/tolerances.h"

namespace render {
namespace {

// Pens thinner than this (0 included) are drawn as this hairline, so that they still show.
constexpr double kHairline = 0.25;
// Half the size of the cross that marks a point object.
constexpr double kPointCrossSize = 3.0;
// Where the baseline sits below a text line's top, per unit of font size.
constexpr double kBaselinePerSize = 0.9;

bool finite(double x) {
  return std::isfinite(x);
}
bool finite(const PDTPoint<double>& p) {
  return finite(p.v) && finite(p.h);
}
bool finite(const PDTRect<double>& r) {
  return finite(r.top) && finite(r.left) && finite(r.bottom) && finite(r.right);
}

// Rectangle kinds turn about their middle: the path is made in the unrotated frame.
void turnAboutMiddle(cairo_t* cr, const PDTRect<double>& r, double rotation) {
  const PDTPoint<double> m = r.MidPt();
  cairo_translate(cr, m.h, m.v);
  cairo_rotate(cr, rotation);
  cairo_translate(cr, -m.h, -m.v);
}

void linePath(cairo_t* cr, const PDObject& o) {
  cairo_move_to(cr, o.Line().first.h, o.Line().first.v);
  cairo_line_to(cr, o.Line().second.h, o.Line().second.v);
}

void rectPath(cairo_t* cr, const PDTRect<double>& r) {
  cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
}

void roundRectPath(cairo_t* cr, const PDTRect<double>& r, double radius) {
  const double rad = std::clamp(radius, 0.0, std::min(r.Width(), r.Height()) / 2);
  if (rad <= 0) {
    rectPath(cr, r);
    return;
  }
  const double pi = 3.141592653589793;
  cairo_new_sub_path(cr);
  cairo_arc(cr, r.right - rad, r.top + rad, rad, -pi / 2, 0);
  cairo_arc(cr, r.right - rad, r.bottom - rad, rad, 0, pi / 2);
  cairo_arc(cr, r.left + rad, r.bottom - rad, rad, pi / 2, pi);
  cairo_arc(cr, r.left + rad, r.top + rad, rad, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

// The elliptic arc inscribed in r from `start` by `sweep` (host arc angles), as a path in the
// unrotated frame. A flat ellipse is drawn as its flattened points: cairo cannot scale by 0.
void ellipseArcPath(cairo_t* cr, const PDTRect<double>& r, double start, double sweep) {
  // More than a turn draws the whole ellipse, which cairo would trace once per turn; a start
  // many turns out would swallow the sweep in rounding.
  constexpr double kTurn = 2 * 3.141592653589793;
  sweep = std::clamp(sweep, -kTurn, kTurn);
  start = std::remainder(start, kTurn);
  const double rh = r.Width() / 2;
  const double rv = r.Height() / 2;
  const PDTPoint<double> m = r.MidPt();
  if (rh < kFlatEllipseRadius || rv < kFlatEllipseRadius) {
    const int segments = PDArcSegments(std::max(rh, rv), sweep, kFlatEllipseFlatness);
    bool first = true;
    for (const PDTPoint<double>& p : PDArcPoints(r, 0.0, start, sweep, segments)) {
      first ? cairo_move_to(cr, p.h, p.v) : cairo_line_to(cr, p.h, p.v);
      first = false;
    }
    return;
  }
  cairo_matrix_t saved;
  cairo_get_matrix(cr, &saved);
  cairo_translate(cr, m.h, m.v);
  cairo_scale(cr, rh, rv);
  const double a = cairoAngle(start);
  if (sweep >= 0) {
    cairo_arc(cr, 0, 0, 1, a, a + sweep);
  } else {
    cairo_arc_negative(cr, 0, 0, 1, a, a + sweep);
  }
  cairo_set_matrix(cr, &saved);
}

void polyPath(cairo_t* cr, const PDObject& o) {
  const std::vector<PDTPoint<double>>& points = o.PolygonRef()->Points();
  for (size_t i = 0; i < points.size(); ++i) {
    i == 0 ? cairo_move_to(cr, points[i].h, points[i].v)
           : cairo_line_to(cr, points[i].h, points[i].v);
  }
  if (o.Closed() && points.size() > 2) {
    cairo_close_path(cr);
  }
}

void pointPath(cairo_t* cr, const PDTPoint<double>& p) {
  cairo_move_to(cr, p.h - kPointCrossSize, p.v);
  cairo_line_to(cr, p.h + kPointCrossSize, p.v);
  cairo_move_to(cr, p.h, p.v - kPointCrossSize);
  cairo_line_to(cr, p.h, p.v + kPointCrossSize);
}

// Kinds this painter knows; others (and no object) are not drawn.
bool paintable(const PDObject& o) {
  return o.ObjectType() == kLineObj || o.ObjectType() == kPointObj || o.IsPolyKind() ||
         o.IsRectKind();
}

bool geometryIsFinite(const PDObject& o) {
  if (o.ObjectType() == kLineObj) {
    return finite(o.Line().first) && finite(o.Line().second);
  }
  if (o.ObjectType() == kPointObj) {
    return finite(o.DataPoint());
  }
  if (o.IsPolyKind()) {
    const auto& points = o.PolygonRef()->Points();
    return std::all_of(points.begin(), points.end(), [](const auto& p) { return finite(p); });
  }
  if (o.IsArcKind()) {
    return finite(o.UnRtRect()) && finite(o.Rotation()) && finite(o.StartAngle()) &&
           finite(o.ArcAngle());
  }
  if (o.IsRectKind()) {
    return finite(o.UnRtRect()) && finite(o.Rotation()) && finite(o.OvalRad());
  }
  return true;
}

// Kinds with an inside: all but lines, points and open point lists. An arc's inside is its wedge.
bool fillable(const PDObject& o) {
  const int type = o.ObjectType();
  return type != kLineObj && type != kPointObj && (!o.IsPolyKind() || o.Closed());
}

// Builds the object's outline as a path in user space.
void shapePath(cairo_t* cr, const PDObject& o) {
  const int type = o.ObjectType();
  if (type == kLineObj) {
    linePath(cr, o);
    return;
  }
  if (type == kPointObj) {
    pointPath(cr, o.DataPoint());
    return;
  }
  if (o.IsPolyKind()) {
    polyPath(cr, o);
    return;
  }
  const PDTRect<double> r = PDNormalized(o.UnRtRect());
  cairo_matrix_t saved;
  cairo_get_matrix(cr, &saved);
  turnAboutMiddle(cr, r, o.Rotation());
  if (type == kRndRectObj) {
    roundRectPath(cr, r, o.OvalRad());
  } else if (type == kOvalObj) {
    cairo_new_sub_path(cr);
    ellipseArcPath(cr, r, 0, 2 * 3.141592653589793);
    cairo_close_path(cr);
  } else if (o.IsArcKind()) {
    ellipseArcPath(cr, r, o.StartAngle(), o.ArcAngle());
  } else {
    rectPath(cr, r);
  }
  cairo_set_matrix(cr, &saved);
}

// An arc's fill is the wedge from its centre, as drafting hosts paint a filled arc.
void wedgePath(cairo_t* cr, const PDObject& o) {
  const PDTRect<double> r = PDNormalized(o.UnRtRect());
  cairo_matrix_t saved;
  cairo_get_matrix(cr, &saved);
  turnAboutMiddle(cr, r, o.Rotation());
  cairo_move_to(cr, r.MidPt().h, r.MidPt().v);
  ellipseArcPath(cr, r, o.StartAngle(), o.ArcAngle());
  cairo_close_path(cr);
  cairo_set_matrix(cr, &saved);
}

void setColour(cairo_t* cr, const PDColor& c, double opacity) {
  cairo_set_source_rgba(cr, c.Red(), c.Green(), c.Blue(), std::clamp(opacity, 0.0, 1.0));
}

// The fill's colour and opacity; false when the object is not filled.
bool fillColour(const PDAttributeRec& a, PDColor& colour, double& opacity) {
  switch (a.fillPattern.kind()) {
    case PDPattern::Kind::kNone:
      return false;
    case PDPattern::Kind::kWhite:
      colour = kWhiteColor();
      opacity = a.fillAlpha;
      return true;
    case PDPattern::Kind::kSolid:
      colour = a.fillColor;
      opacity = a.fillColor.Alpha() * a.fillAlpha;
      return true;
  }
  return false;
}

bool penColour(const PDAttributeRec& a, PDColor& colour, double& opacity) {
  switch (a.penPattern.kind()) {
    case PDPattern::Kind::kNone:
      return false;
    case PDPattern::Kind::kWhite:
      colour = kWhiteColor();
      opacity = a.penAlpha;
      return true;
    case PDPattern::Kind::kSolid:
      colour = a.penColor;
      opacity = a.penColor.Alpha() * a.penAlpha;
      return true;
  }
  return false;
}

void setPen(cairo_t* cr, const PDAttributeRec& a) {
  const double width = finite(a.penWidth) && a.penWidth > kHairline ? a.penWidth : kHairline;
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  if (a.dash != 0) {
    // The host's dash styles, each a pattern in pen widths.
    static const std::vector<std::vector<double>> kDashes = {{6, 3}, {2, 2}, {8, 3, 2, 3}, {12, 4}};
    std::vector<double> dashes =
        kDashes[static_cast<size_t>(std::abs(a.dash) - 1) % kDashes.size()];
    for (double& d : dashes) {
      d *= std::max(width, 1.0);
    }
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
  } else {
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

void paintShadow(cairo_t* cr, const PDObject& o, const PDShadow& s, bool filled) {
  if (!(s.opacity > 0) || !finite(s.offset)) {
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, s.offset.h, s.offset.v);
  o.IsArcKind() && filled ? wedgePath(cr, o) : shapePath(cr, o);
  setColour(cr, s.color, s.color.Alpha() * s.opacity);
  filled ? cairo_fill(cr) : cairo_stroke(cr);
  cairo_restore(cr);
}

void paintText(cairo_t* cr, const PDObject& o, const PaintStyle& style) {
  const PDText& text = o.TextData();
  const PDTextStyleRecord& ts = text.TextStyle();
  const PDTRect<double> box = text.Bounds();
  if (!finite(box) || !finite(o.Rotation()) || !(ts.FontSize() > 0)) {
    return;
  }
  cairo_save(cr);
  turnAboutMiddle(cr, box, o.Rotation());
  PDColor fill;
  double fillOpacity = 1;
  if (!style.outlineColor && fillColour(o.Attributes(), fill, fillOpacity)) {
    setColour(cr, fill, fillOpacity);
    rectPath(cr, box);
    cairo_fill(cr);
  }
  const PDColor ink = style.outlineColor.value_or(ts.FontColor());
  setColour(cr, ink, ink.Alpha());
  // A monospace face advances about 0.6 of its size, as the stand-in's text metrics assume.
  cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, ts.FontSize());
  const double lineHeight = PDText::MeasureHeight("x", ts);
  const PDTRect<double> textRect = text.TextRect();
  size_t start = 0;
  for (int line = 0; start <= text.Text().size(); ++line) {
    size_t end = text.Text().find('\n', start);
    end = end == std::string::npos ? text.Text().size() : end;
    const std::string row = text.Text().substr(start, end - start);
    const double width = PDText::MeasureWidth(row, ts);
    double left = textRect.left;
    if (ts.Align() == PDTextStyleRecord::kAlignCenter) {
      left += (textRect.Width() - width) / 2;
    } else if (ts.Align() == PDTextStyleRecord::kAlignRight) {
      left += textRect.Width() - width;
    }
    cairo_move_to(cr, left, textRect.top + line * lineHeight + kBaselinePerSize * ts.FontSize());
    cairo_show_text(cr, row.c_str());
    start = end + 1;
  }
  cairo_restore(cr);
}

void paintShape(cairo_t* cr, const PDObject& o, const PaintStyle& style) {
  const PDAttributeRec& a = o.Attributes();
  cairo_save(cr);
  setPen(cr, a);
  PDColor fill;
  double fillOpacity = 1;
  const bool paintsFill = !style.outlineColor && fillable(o) && fillColour(a, fill, fillOpacity);
  if (!style.outlineColor && a.shadow) {
    paintShadow(cr, o, *a.shadow, paintsFill);
  }
  if (paintsFill) {
    o.IsArcKind() ? wedgePath(cr, o) : shapePath(cr, o);
    setColour(cr, fill, fillOpacity);
    cairo_fill(cr);
  }
  PDColor pen;
  double penOpacity = 1;
  if (style.outlineColor) {
    pen = *style.outlineColor;
    penOpacity = pen.Alpha();
  } else if (!penColour(a, pen, penOpacity)) {
    cairo_restore(cr);
    return;
  }
  shapePath(cr, o);
  setColour(cr, pen, penOpacity);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A dimension: its line in its own pen, then its text turned to the text angle.
void paintDimension(cairo_t* cr, const PDObject& o, const PaintStyle& style) {
  PDObject line(kLineObj);
  line.SetLine(o.Line());
  line.SetAttributes(o.Attributes());
  if (geometryIsFinite(line)) {
    paintShape(cr, line, style);
  }
  PDObject text(kTextObj);
  text.TextData() = o.TextData();
  text.SetRotation(GetDimTextAngle(o.DimFlags(), o.Line()));
  paintText(cr, text, style);
}

}  // namespace

void paintObject(cairo_t* cr, const PDObject& object, const PaintStyle& style) {
  if (object.IsContainer()) {
    paintObjects(cr, *object.GroupList(), style);
  } else if (object.ObjectType() == kTextObj) {
    paintText(cr, object, style);
  } else if (object.ObjectType() == kDimObj) {
    paintDimension(cr, object, style);
  } else if (paintable(object) && geometryIsFinite(object)) {
    paintShape(cr, object, style);
  }
}

void paintObjects(cairo_t* cr, const PDObjectList& objects, const PaintStyle& style) {
  for (const PDObject& object : objects) {
    paintObject(cr, object, style);
  }
}

}  // namespace render
