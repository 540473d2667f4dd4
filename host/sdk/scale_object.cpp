// Scaling drawing objects about an origin, as the host's ScaleObject does.
#include <cmath>
#include <numbers>

#include "host/sdk/drawing.h"

namespace {

struct Scaling {
  double fx;
  double fy;
  PDTPoint<double> origin;

  PDTPoint<double> Map(const PDTPoint<double>& p) const {
    return {origin.v + (p.v - origin.v) * fy, origin.h + (p.h - origin.h) * fx};
  }
  bool Mirrors() const { return (fx < 0) != (fy < 0); }
};

// A shape kept as a rectangle plus a rotation: its middle follows the mapping, its size the
// factors' magnitudes in its own frame.
PDTRect<double> ScaledBox(const PDTRect<double>& rect, const Scaling& s) {
  const PDTPoint<double> c = s.Map(rect.MidPt());
  const double hw = rect.Width() / 2 * std::abs(s.fx);
  const double hh = rect.Height() / 2 * std::abs(s.fy);
  return PDTRect<double>(c.h - hw, c.v - hh, c.h + hw, c.v + hh);
}

// Mirroring across a vertical axis negates arc angles (twelve o'clock stays); across a
// horizontal axis maps them to pi minus themselves. Sweeps change direction either way.
void MirrorArc(PDObject& object, const Scaling& s) {
  double start = object.StartAngle();
  double sweep = object.ArcAngle();
  if (s.fx < 0) {
    start = -start;
    sweep = -sweep;
  }
  if (s.fy < 0) {
    start = std::numbers::pi - start;
    sweep = -sweep;
  }
  object.SetStartAngle(start);
  object.SetArcAngle(sweep);
}

void Scale(PDDB* db, PDObject& object, bool scaleLineWidths, const Scaling& s) {
  if (object.IsContainer()) {
    for (PDObject& child : *object.GroupList()) {
      Scale(db, child, scaleLineWidths, s);
    }
    object.SetChanged();
    return;
  }
  if (scaleLineWidths) {
    object.SetLineWidth(object.Attributes().penWidth * std::sqrt(std::abs(s.fx * s.fy)));
  }
  const PDTLine<double> line = object.Line();
  object.SetLine(PDTLine<double>(s.Map(line.first), s.Map(line.second)));
  object.SetDataPoint(s.Map(object.DataPoint()));
  for (PDTPoint<double>& p : object.PolygonRef()->Points()) {
    p = s.Map(p);
  }
  object.SetDataRect(ScaledBox(object.UnRtRect(), s));
  object.SetOvalRad(object.OvalRad() * std::min(std::abs(s.fx), std::abs(s.fy)));
  if (object.IsArcKind()) {
    MirrorArc(object, s);
  }
  if (s.Mirrors()) {
    object.SetRotation(-object.Rotation());
  }
  if (object.ObjectType() == kDimObj) {
    // A dimension's text keeps its size and goes with the line.
    PDText& text = object.TextData();
    const PDTPoint<double> middle = text.Bounds().MidPt();
    const PDTPoint<double> moved = s.Map(middle) - middle;
    text.Offset(moved.h, moved.v);
  }
  if (object.ObjectType() == kTextObj) {
    PDText& text = object.TextData();
    PDTextStyleRecord style = text.TextStyle();
    style.SetFontSize(style.FontSize() * std::abs(s.fy));
    text.SetTextStyle(style, -1);
    const PDTRect<double> box = text.Bounds();
    text.SetBounds(ScaledBox(box, s), text.AutoSize());
  }
  object.SetChanged();
}

}  // namespace

void ScaleObject(PDDB* db, PDObject& object, bool scaleLineWidths, double fx, double fy,
                 const PDTPoint<double>& origin) {
  if (!std::isfinite(fx) || !std::isfinite(fy)) {
    return;
  }
  Scale(db, object, scaleLineWidths, Scaling{fx, fy, origin});
}
