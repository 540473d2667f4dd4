// The frame of a uniform grid of square cells laid over a point set's bounding box, shared by the
// searches that look only at the segments in nearby cells.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace equidistanza {

struct GridFrame {
  double minX = 0, minY = 0, cell = 1;
  int nx = 1, ny = 1;

  // Frames `points` in cells of about one item of `count` each, at least `atLeast` across, and
  // never so small that a side holds more than `maxPerSide` cells. Points all at one place get
  // one cell.
  template <typename Point>
  void Fit(const std::vector<Point>& points, double count, double atLeast, int maxPerSide) {
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = maxX;
    minX = std::numeric_limits<double>::infinity();
    minY = minX;
    for (const Point& p : points) {
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
    const double w = maxX - minX;
    const double h = maxY - minY;
    // The area as two roots, so that far-off points do not overflow it.
    cell = std::max({atLeast, std::sqrt(w) * std::sqrt(h / count), w / maxPerSide, h / maxPerSide});
    if (!(cell > 0)) {
      cell = 1;
    }
    if (!std::isfinite(cell)) {
      nx = ny = 1;  // points past any drawing: one cell holds them all
      return;
    }
    nx = Side(w / cell, maxPerSide);
    ny = Side(h / cell, maxPerSide);
  }

  size_t Cells() const { return static_cast<size_t>(nx) * static_cast<size_t>(ny); }
  // The column and row holding x and y, the border ones for a value outside the frame (or one
  // past any frame, as far-off coordinates can make the arithmetic).
  int Column(double x) const { return CellAt((x - minX) / cell, nx); }
  int Row(double y) const { return CellAt((y - minY) / cell, ny); }
  // The cell of `count` in a row that holds `at`, a position counted in cells.
  static int CellAt(double at, int count) {
    if (!(at >= 1)) {
      return 0;
    }
    return at < count - 1 ? static_cast<int>(at) : count - 1;
  }
  size_t Index(int row, int column) const {
    return static_cast<size_t>(row) * static_cast<size_t>(nx) + static_cast<size_t>(column);
  }

  // Calls `f` with every cell that holds a point within `pad` of the segment a-b, column by
  // column (with a few more where it runs slanted); the border cells stand for all beyond them.
  template <typename Point, typename F>
  void ForCellsNear(const Point& a, const Point& b, double pad, F&& f) const {
    const Point& lo = a.x <= b.x ? a : b;
    const Point& hi = a.x <= b.x ? b : a;
    const int c0 = Column(lo.x - pad);
    const int c1 = Column(hi.x + pad);
    const double dx = hi.x - lo.x;
    for (int c = c0; c <= c1; ++c) {
      double y0 = lo.y;
      double y1 = hi.y;
      if (dx > 0) {
        // The stretch of the segment within `pad` of this column.
        const double x0 = c == c0 ? lo.x : minX + c * cell - pad;
        const double x1 = c == c1 ? hi.x : minX + (c + 1) * cell + pad;
        y0 = lo.y + (hi.y - lo.y) * std::clamp((x0 - lo.x) / dx, 0.0, 1.0);
        y1 = lo.y + (hi.y - lo.y) * std::clamp((x1 - lo.x) / dx, 0.0, 1.0);
      }
      const int r0 = Row(std::min(y0, y1) - pad);
      const int r1 = Row(std::max(y0, y1) + pad);
      for (int r = r0; r <= r1; ++r) {
        f(Index(r, c));
      }
    }
  }

 private:
  // Cells across a span of `cells` cell widths, one at least and `most` at the most.
  static int Side(double cells, int most) {
    if (!(cells >= 0)) {
      return 1;
    }
    return cells + 1 < most ? static_cast<int>(cells) + 1 : most;
  }
};

}  // namespace equidistanza
