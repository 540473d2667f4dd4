// The offset distance: from the mouse in interactive mode, from the current preset otherwise.
#include "host/sdk/object_poly.h"
#include "ostrana/offset/equidistanza.h"
#include "ostrana/settings.h"

double CalcolaDistanza(PDDB* drawing, PDObject source, PDTPoint<double> point) {
  if (GetInterattiva()) {
    // To the closest segment's infinite line, so a mouse past a segment's end still measures
    // square to it.
    const PDTLine<double> closest = FindClosestPolyLine(point, source);
    return PDTLine<double>(point, PerpendicularPt(closest.first, closest.second, point)).Length();
  }
  const double scale = drawing != nullptr ? drawing->EffectiveUnits().Scale() : 1.0;
  return GetDistanza(GetCurDistIndex()) / scale;
}
