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
  size_t kept = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    if (!(points[kept].Distance(points[i]) < kSamePoint)) {
      points[++kept] = points[i];
    }
  }
  points.resize(kept + 1);
}
