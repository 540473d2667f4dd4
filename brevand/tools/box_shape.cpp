// The sizing families, anchored placement and final turn of the circle, ellipse and arc boxes.
#include "brevand/tools/box_shape.h"

#include "brevand/projection.h"
#include "brevand/settings.h"
#include "host/sdk/object.h"

namespace {

// W: how far apart the two clicks stand in the elevation.
double ProjectedWidth(const ToolFrame& frame) {
  return PDTLine<double>(GetPtOnProspetto(frame.db, frame.p0, 0.0, 0.0),
                         GetPtOnProspetto(frame.db, frame.p1, 0.0, 0.0))
      .Length();
}

// Lp: how far apart the two clicks lie in the plan.
double PlanLength(const ToolFrame& frame) {
  return PDTLine<double>(frame.p0, frame.p1).Length();
}

PDTPoint<double> Corner(const PDTPoint<double>& pivot, double dh, double dv) {
  PDTPoint<double> corner = pivot;
  corner.Offset(dh, dv);
  return corner;
}

}  // namespace

BoxSize DiameterBox(const ToolFrame& frame, double q) {
  const PDTPoint<double> mid = PDTLine<double>(frame.p0, frame.p1).MidPt();
  return {GetPtOnProspetto(frame.db, mid, q, 0.0), ProjectedWidth(frame), PlanLength(frame)};
}

BoxSize RadiusBox(const ToolFrame& frame, double q) {
  return {GetPtOnProspetto(frame.db, frame.p0, q, 0.0), 2.0 * ProjectedWidth(frame),
          2.0 * PlanLength(frame)};
}

BoxSize FixedBox(const ToolFrame& frame, double q, double horizontal, double vertical) {
  return {GetPtOnProspetto(frame.db, frame.p0, q, 0.0), horizontal * frame.c, vertical};
}

PDTRect<double> PlaceBox(const BoxSize& box, const BoxAnchor& at) {
  return PDTRect<double>(Corner(box.pivot, -at.h * box.sh, -at.v * box.sv),
                         Corner(box.pivot, (1.0 - at.h) * box.sh, (1.0 - at.v) * box.sv));
}

PDTRect<double> PivotBox(const BoxSize& box) {
  return PDTRect<double>(box.pivot, box.pivot);
}

void SetArcShape(PDObject& arc, const PDTRect<double>& box, double startAngle, double sweep) {
  arc.SetUnRtRect(box);
  arc.SetStartAngle(startAngle);
  arc.SetArcAngle(sweep);
}

void TurnOntoElevation(PDObject& shape, PDDB* db, const PDTPoint<double>& pivot) {
  shape.Rotate(db, GetProspettoBaseAngle(), pivot);
}
