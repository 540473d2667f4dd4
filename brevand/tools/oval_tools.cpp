// The oval tools' geometry: the box of the tool's sizing family, placed by the row of
// the anchor code and turned onto the elevation base line about its pivot.
#include "brevand/tools/oval_tools.h"

#include <cstddef>

#include "brevand/settings.h"

namespace {

// The oval of `box`, anchored by the row of the frame's code (both corners on the pivot for a
// code outside the table), upright and then turned about the pivot.
template <std::size_t N>
void emitOval(const std::array<OvalAnchorRow, N>& anchors, const ToolFrame& frame,
              const BoxSize& box, PDObject& oval, ToolOutput& out) {
  const OvalAnchorRow* row = AnchorRow(anchors, frame.anchor);
  oval.SetDataRect(row != nullptr ? PlaceBox(box, row->at) : PivotBox(box));
  TurnOntoElevation(oval, frame.db, box.pivot);
  out.emit(oval);
}

}  // namespace

void CerchioXDiametroDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaCerchioXDiametro() / frame.scale;
  emitOval(kCircleAnchors, frame, DiameterBox(frame, q), object, out);
}

void CerchioXRaggioDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaCerchioXRaggio() / frame.scale;
  emitOval(kCircleAnchors, frame, RadiusBox(frame, q), object, out);
}

void CerchioFissoDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaCerchioFisso() / frame.scale;
  const double diameter = GetDiametroCerchioFisso() / frame.scale;
  emitOval(kFixedCircleAnchors, frame, FixedBox(frame, q, diameter, diameter), object, out);
}

void EllisseXDiametroDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaEllisseXDiametro() / frame.scale;
  const double height = GetAltezzaEllisseXDiametro() / frame.scale;
  emitOval(kEllipseAnchors, frame, WithHeight(DiameterBox(frame, q), height), object, out);
}

void EllisseXRaggioDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaEllisseXRaggio() / frame.scale;
  const double height = GetAltezzaEllisseXRaggio() / frame.scale;
  emitOval(kEllipseAnchors, frame, WithHeight(RadiusBox(frame, q), height), object, out);
}

void EllisseFissaDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaEllisseFissa() / frame.scale;
  const double horizontal = GetDiametroOEllisseFissa() / frame.scale;
  const double vertical = GetDiametroVEllisseFissa() / frame.scale;
  emitOval(kFixedEllipseAnchors, frame, FixedBox(frame, q, horizontal, vertical), object, out);
}
