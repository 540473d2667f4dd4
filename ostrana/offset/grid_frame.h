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
    cell = std::max({atLeast, std::sqrt(w * h / count), w / maxPerSide, h / maxPerSide});
    if (!(cell > 0) || !std::isfinite(cell)) {
      cell = 1;
    }
    nx = std::min(maxPerSide, static_cast<int>(w / cell) + 1);
    ny = std::min(maxPerSide, static_cast<int>(h / cell) + 1);
  }

  size_t Cells() const { return static_cast<size_t>(nx) * static_cast<size_t>(ny); }
  // The column and row holding x and y, the border ones for a value outside the frame.
  int Column(double x) const {
    return std::clamp(static_cast<int>(std::floor((x - minX) / cell)), 0, nx - 1);
  }
  int Row(double y) const {
    return std::clamp(static_cast<int>(std::floor((y - minY) / cell)), 0, ny - 1);
  }
  size_t Index(int row, int column) const {
    return static_cast<size_t>(row) * static_cast<size_t>(nx) + static_cast<size_t>(column);
  }
};

}  // namespace equidistanza
