// Parallels, trimmed ends, intersections and extended lines on the host's geometry.
#include "foundation/line_geometry.h"

#include "host/sdk/drawing.h"

// Only the shift is applied while the copy lies flat; the rotation back by the same angle about
// the same pivot restores its direction, so the parallel keeps the segment's length.
PDTLine<double> ParallelToLine(PDTLine<double> line, double d) {
  // Turned flat about its first point, the parallel is a plain vertical shift.
  const double angle = line.Angle();
  const PDTPoint<double> pivot = line.first;
  PDTLine<double> copy = line;
  copy.Rotate(-angle, pivot);
  copy.first.Offset(0, d);
  copy.second.Offset(0, d);
  copy.Rotate(angle, pivot);
  return copy;
}

void TrimEnd(PDTLine<double>& line, double d, bool fromFirst) {
  const PDTPoint<double> p = line.CalcPtFromEnd(d, fromFirst);
  if (fromFirst) {
    line.first = p;
  } else {
    line.second = p;
  }
}

// The segment test runs first: when both segments really cross, the result is 0 even though their
// prolongations would meet at the same point.
int Intersezione(PDTLine<double> a, PDTLine<double> b, PDTPoint<double>& p) {
  if (LineSegsIntersect(a.first, a.second, b.first, b.second, p)) {
    return 0;
  }
  if (LineXLine(a.first, a.second, b.first, b.second, p)) {
    return 1;
  }
  return 2;
}

void EstendiLinea(PDTPoint<double>& a, PDTPoint<double>& b, double da, double db) {
  a = PDTLine<double>(a, b).CalcPtFromEnd(da, true);
  // b is measured from the already moved a; since a moved along the same line, the direction from
  // a to b is unchanged.
  b = PDTLine<double>(a, b).CalcPtFromEnd(db, false);
}

int SegnoAsseY(PDDB* drawing) {
  // A null drawing counts as not flipped.
  return drawing != nullptr && drawing->VerticalAxisFlipped() ? -1 : 1;
}

int SegnoAsseY() {
  return SegnoAsseY(ActiveDrawingWindow());
}
