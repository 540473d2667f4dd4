// The half-arc tools' geometry: the box of the tool's sizing family, placed and started
// by the row of the anchor code, swept through half a turn and turned about its pivot.
#include "brevand/tools/arc_tools.h"

#include <cstddef>

#include "brevand/settings.h"

namespace {

// The half arc of `box` by the row of the frame's code; a code outside the table gives both
// corners on the pivot and a start at twelve o'clock.
template <std::size_t N>
void emitHalfArc(const std::array<ArcAnchorRow, N>& anchors, const ToolFrame& frame,
                 const BoxSize& box, PDObject& arc, ToolOutput& out) {
  const ArcAnchorRow* row = AnchorRow(anchors, frame.anchor);
  SetArcShape(arc, row != nullptr ? PlaceBox(box, row->at) : PivotBox(box),
              row != nullptr ? row->startAngle : 0.0, kHalfArcSweep);
  TurnOntoElevation(arc, frame.db, box.pivot);
  out.emit(arc);
}

}  // namespace

void ArcoCerchioXDiametroDelegate::build(const ToolFrame& frame, PDObject& object,
                                         ToolOutput& out) {
  const double q = GetQuotaArcoCerchioXDiametro() / frame.scale;
  emitHalfArc(kArcAnchors, frame, DiameterBox(frame, q), object, out);
}

void ArcoCerchioXRaggioDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaArcoCerchioXRaggio() / frame.scale;
  emitHalfArc(kArcAnchors, frame, RadiusBox(frame, q), object, out);
}

void ArcoCerchioFissoDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaArcoCerchioFisso() / frame.scale;
  const double diameter = GetDiametroArcoCerchioFisso() / frame.scale;
  emitHalfArc(kFixedArcAnchors, frame, FixedBox(frame, q, diameter, diameter), object, out);
}

void ArcoEllisseXDiametroDelegate::build(const ToolFrame& frame, PDObject& object,
                                         ToolOutput& out) {
  const double q = GetQuotaArcoEllisseXDiametro() / frame.scale;
  const double height = GetAltezzaArcoEllisseXDiametro() / frame.scale;
  emitHalfArc(kArcAnchors, frame, WithHeight(DiameterBox(frame, q), height), object, out);
}

void ArcoEllisseXRaggioDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaArcoEllisseXRaggio() / frame.scale;
  const double height = GetAltezzaArcoEllisseXRaggio() / frame.scale;
  emitHalfArc(kArcAnchors, frame, WithHeight(RadiusBox(frame, q), height), object, out);
}

void ArcoEllisseFissaDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaArcoEllisseFissa() / frame.scale;
  const double horizontal = GetDiametroOArcoEllisseFissa() / frame.scale;
  const double vertical = GetDiametroVArcoEllisseFissa() / frame.scale;
  emitHalfArc(kFixedArcAnchors, frame, FixedBox(frame, q, horizontal, vertical), object, out);
}
