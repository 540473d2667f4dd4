// The polygon tools' geometry: vertices on an upright ellipse, placed by the
// anchor row, turned with the elevation base line.
#include "brevand/tools/polygon_tools.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "brevand/projection.h"
#include "brevand/settings.h"

namespace {

// The geometry of a code outside the table: first vertex at the bottom, the centre at the height.
constexpr PolygonAnchorRow kOutsideRow{nullptr, 0.0, false, PolygonPlacement::kCentre};

// An upright ellipse through the vertices.
struct Ellipse {
  PDTPoint<double> centre;  // also the pivot of the turn
  double rv;                // vertical semi-axis
  double rh;                // horizontal semi-axis
};

// The row's start angle for n sides.
double startAngle(const PolygonAnchorRow& row, int sides) {
  return row.halfSide ? kPolygonHalfTurn / sides + row.startAngle : row.startAngle;
}

// How far above the tool's height the centre goes so that the placed point can come down (or
// up) to it: `lift` above for a polygon standing on the height, below for one hanging from it.
double centreLift(PolygonPlacement placement, double lift) {
  switch (placement) {
    case PolygonPlacement::kLowest:
      return lift;
    case PolygonPlacement::kHighest:
      return -lift;
    case PolygonPlacement::kCentre:
      break;
  }
  return 0.0;
}

// The n + 1 points of the polygon, the last repeating the first; their extreme v's together with
// the centre's in minV and maxV.
PDPolygonRef vertices(const Ellipse& e, int sides, double phi0, double& minV, double& maxV) {
  PDPolygonRef polygon;
  polygon->Points().reserve(static_cast<std::size_t>(sides) + 1);
  minV = maxV = e.centre.v;
  const double step = kPolygonFullTurn / sides;
  for (int i = 0; i <= sides; ++i) {
    const double phi = i * step + phi0;
    const PDTPoint<double> p(e.centre.v + e.rv * std::cos(phi), e.centre.h + e.rh * std::sin(phi));
    polygon.Append(p);
    minV = std::min(minV, p.v);
    maxV = std::max(maxV, p.v);
  }
  return polygon;
}

// Gives `object` the polygon, brings the row's placed point to `lift` from the centre (the
// tool's height) and turns it about the centre with the elevation base line. A polygon of fewer
// than one side has no angular step (one side in zero is infinite): it gets no points at all.
void shapePolygon(PDDB* db, PDObject& object, const Ellipse& e, int sides,
                  const PolygonAnchorRow& row, double lift) {
  if (sides < 1) {
    return;
  }
  double minV = 0;
  double maxV = 0;
  object.SetPolygonRef(vertices(e, sides, startAngle(row, sides), minV, maxV));
  object.SetClosed(true);
  if (row.placement == PolygonPlacement::kLowest) {
    object.Offset(db, PDTPoint<double>(lift - (maxV - e.centre.v), 0));
  } else if (row.placement == PolygonPlacement::kHighest) {
    object.Offset(db, PDTPoint<double>((e.centre.v - minV) - lift, 0));
  }
  object.Rotate(db, GetProspettoBaseAngle(), e.centre);
}

// What build() commits: the shaped polygon, or nothing for a count that gave no points.
void emitShaped(const PDObject& object, ToolOutput& out) {
  if (!object.PolygonRef().empty()) {
    out.emit(object);
  }
}

}  // namespace

void PoligonoRegolareDelegate::shapeBeforeAttributes(const ToolFrame& frame, PDObject& object) {
  const double q = GetQuotaPoligonoRegolare() / frame.scale;
  const int sides = GetNumLatiPoligonoRegolare();
  const double lp = PDTLine<double>(frame.p0, frame.p1).Length();
  const double w = GetPtOnProspetto(frame.db, frame.p0, 0, 0)
                       .Distance(GetPtOnProspetto(frame.db, frame.p1, 0, 0));
  const PolygonAnchorRow* row = AnchorRow(kPolygonAnchors, frame.anchor);
  // The centre lifts by half the projected width: the placement's move takes it back exactly.
  const double lift = w / 2;
  const PDTPoint<double> middle = PDTLine<double>(frame.p0, frame.p1).MidPt();
  const PDTPoint<double> centre =
      row != nullptr ? GetPtOnProspetto(frame.db, middle, q + centreLift(row->placement, lift), 0)
                     : PDTPoint<double>(0, 0);
  shapePolygon(frame.db, object, {centre, lp / 2, w / 2}, sides,
               row != nullptr ? *row : kOutsideRow, lift);
}

void PoligonoRegolareDelegate::build(const ToolFrame& /*frame*/, PDObject& object,
                                     ToolOutput& out) {
  emitShaped(object, out);
}

void PoligonoRegolareFissoDelegate::shapeBeforeAttributes(const ToolFrame& frame,
                                                          PDObject& object) {
  const double q = GetQuotaPoligonoRegolareFisso() / frame.scale;
  const int sides = GetNumLatiPoligonoRegolareFisso();
  const double size = GetDimensionePoligonoRegolareFisso() / frame.scale;
  const PolygonAnchorRow& row = [&] {
    const PolygonAnchorRow* found = AnchorRow(kPolygonAnchors, frame.anchor);
    return found != nullptr ? *found : kOutsideRow;
  }();
  // Codes 4 to 11 stand the polygon on the height or hang it from it, as tool 15 does, with the
  // half the typed size as the lift.
  const double lift = size / 2;
  const PDTPoint<double> centre =
      GetPtOnProspetto(frame.db, frame.p0, q + centreLift(row.placement, lift), 0);
  shapePolygon(frame.db, object, {centre, size / 2, size * frame.c / 2}, sides, row, lift);
}

void PoligonoRegolareFissoDelegate::build(const ToolFrame& /*frame*/, PDObject& object,
                                          ToolOutput& out) {
  emitShaped(object, out);
}

CursorSetter PoligonoRegolareFissoDelegate::runCursorOfCode(std::int8_t code) const {
  constexpr int kCentredCodes = 4;
  return code >= 0 && code < kCentredCodes ? cursorOfCode(code) : nullptr;
}
