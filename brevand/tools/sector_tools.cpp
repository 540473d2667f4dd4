// The sector tools' geometry.
#include "brevand/tools/sector_tools.h"

#include <cmath>

#include "brevand/projection.h"
#include "brevand/settings.h"

namespace {

// The side test of the two-click tools on the two clicks projected onto the elevation base line
// (at height 0): the second's signed distance from the first along that line's direction.
bool SecondClickBehind(const ToolFrame& frame) {
  const PDTPoint<double> a = GetPtOnProspetto(frame.db, frame.p0, 0.0, 0.0);
  const PDTPoint<double> b = GetPtOnProspetto(frame.db, frame.p1, 0.0, 0.0);
  const double angle = GetProspettoBaseAngle();
  const double dh = b.h - a.h;
  const double dv = b.v - a.v;
  return SectorOnPlusSide(dh * std::cos(angle) + dv * std::sin(angle), std::hypot(dh, dv));
}

// The placement of a two-click tool's code; the side is tested only for a code of the table.
const SectorPlacement* TwoClickPlacement(const ToolFrame& frame) {
  const SectorRow* row = AnchorRow(kSectorCursors, frame.anchor);
  if (row == nullptr) {
    return nullptr;
  }
  return SecondClickBehind(frame) ? &row->plus : &row->minus;
}

const SectorPlacement* FixedPlacement(const ToolFrame& frame) {
  const FixedSectorRow* row = AnchorRow(kFixedSectorCursors, frame.anchor);
  return row != nullptr ? &row->placement : nullptr;
}

// The quarter arc of `box` placed as `placement` says (a code outside the table: both corners
// at the pivot, swept from twelve o'clock), turned onto the elevation base line.
void EmitSector(const ToolFrame& frame, PDObject& arc, const BoxSize& box,
                const SectorPlacement* placement, ToolOutput& out) {
  if (placement != nullptr) {
    SetArcShape(arc, PlaceBox(box, placement->at), placement->startAngle, kSectorSweep);
  } else {
    SetArcShape(arc, PivotBox(box), 0.0, kSectorSweep);
  }
  TurnOntoElevation(arc, frame.db, box.pivot);
  out.emit(arc);
}

}  // namespace

void SettoreCircolareDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaSettoreCircolare() / frame.scale;
  EmitSector(frame, object, RadiusBox(frame, q), TwoClickPlacement(frame), out);
}

void SettoreCircolareFissoDelegate::build(const ToolFrame& frame, PDObject& object,
                                          ToolOutput& out) {
  const double q = GetQuotaSettoreCircolareFisso() / frame.scale;
  const double diameter = 2.0 * GetRaggioSettoreCircolareFisso() / frame.scale;
  EmitSector(frame, object, FixedBox(frame, q, diameter, diameter), FixedPlacement(frame), out);
}

void SettoreEllisseDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaSettoreEllisse() / frame.scale;
  const double height = GetAltezzaSettoreEllisse() / frame.scale;
  EmitSector(frame, object, WithHeight(RadiusBox(frame, q), height), TwoClickPlacement(frame), out);
}

void SettoreEllisseFissaDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaSettoreEllisseFissa() / frame.scale;
  const double width = 2.0 * GetRaggioOSettoreEllisseFissa() / frame.scale;
  const double height = 2.0 * GetRaggioVSettoreEllisseFissa() / frame.scale;
  EmitSector(frame, object, FixedBox(frame, q, width, height), FixedPlacement(frame), out);
}
