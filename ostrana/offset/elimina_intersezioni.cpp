// The true offset from the raw outline: the boundary of the region a closed outline winds round,
// the stretches of an open one that keep the distance.
#include <cmath>
#include <vector>

#include "ostrana/offset/cell_union.h"
#include "ostrana/offset/equidistanza.h"
#include "ostrana/offset/open_offset.h"

namespace {

using equidistanza::XY;
using Point = PDTPoint<double>;

// Twice the signed area, in the raw outline's x = h, y = v.
double Area2(const std::vector<Point>& points) {
  double area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    area += a.h * b.v - a.v * b.h;
  }
  return area;
}

// The working lists, kept from one offset to the next.
struct Workspace {
  equidistanza::CellUnion closedUnion;
  equidistanza::OpenOffsetClip openClip;
  std::vector<std::vector<XY>> pieces;
};

Workspace& Work() {
  thread_local Workspace work;
  return work;
}

}  // namespace

std::vector<std::vector<Point>> EliminaIntersezioni(bool closed,
                                                    const equidistanza::RawOutline& raw,
                                                    const std::vector<Point>& source) {
  Workspace& work = Work();
  if (closed) {
    const double area = Area2(source);
    work.closedUnion.Resolve(raw, area < 0 ? -1 : 1, work.pieces);
  } else {
    work.openClip.Clip(raw, work.pieces);
  }
  std::vector<std::vector<Point>> pieces;
  pieces.reserve(work.pieces.size());
  for (const std::vector<XY>& piece : work.pieces) {
    std::vector<Point>& out = pieces.emplace_back();
    out.reserve(piece.size() + 1);
    for (const XY& p : piece) {
      out.emplace_back(p.y, p.x);
    }
    if (closed) {
      out.push_back(out.front());
    }
  }
  return pieces;
}
