// Near-duplicate removal along an offset outline.
#include <vector>

#include "foundation/tolerances.h"
#include "ostrana/offset/equidistanza.h"

void EliminaPuntiDoppi(PDObject& polygon) {
  std::vector<PDTPoint<double>>& points = polygon.PolygonRef()->Points();
  if (points.size() < 2) {
    return;
  }
  // One pass, each point compared with the last one kept: the same as deleting the second of
  // every close pair and testing the first again, without shifting the list for each deletion.
  // Squares compare as the distances do: one too large to square is far, one too small is near.
  size_t kept = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const double dh = points[i].h - points[kept].h;
    const double dv = points[i].v - points[kept].v;
    if (!(dh * dh + dv * dv < kSamePoint * kSamePoint)) {
      points[++kept] = points[i];
    }
  }
  points.resize(kept + 1);
}
