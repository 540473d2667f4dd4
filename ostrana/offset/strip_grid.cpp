// The strips' grid and the source's winding round its cells.
#include "ostrana/offset/strip_grid.h"

#include <algorithm>
#include <cmath>

#include "ostrana/offset/bucket_sort.h"

namespace equidistanza {
namespace {

constexpr int kMaxCellsPerSide = 1024;
// Cells a little smaller than one per strip: a query looks at fewer strips.
constexpr double kCellsPerStrip = 4;

}  // namespace

void StripGrid::Measure(const RawOutline& outline) {
  const double d = outline.distance;
  const size_t strips = outline.strips.size();
  reach_.resize(strips);
  for (size_t k = 0; k < strips; ++k) {
    const Strip& s = outline.strips[k];
    const Wedge& w = outline.wedges[k];
    XY lo{std::min(s.from.x, s.to.x) - d, std::min(s.from.y, s.to.y) - d};
    XY hi{std::max(s.from.x, s.to.x) + d, std::max(s.from.y, s.to.y) + d};
    if (w.kind != Wedge::Kind::kNone) {
      lo = XY{std::min(lo.x, w.lo.x), std::min(lo.y, w.lo.y)};
      hi = XY{std::max(hi.x, w.hi.x), std::max(hi.y, w.hi.y)};
    }
    reach_[k] = Box{lo, hi};
    bounds_.lo = k == 0 ? lo : XY{std::min(bounds_.lo.x, lo.x), std::min(bounds_.lo.y, lo.y)};
    bounds_.hi = k == 0 ? hi : XY{std::max(bounds_.hi.x, hi.x), std::max(bounds_.hi.y, hi.y)};
  }
  const double scale = std::max({d, bounds_.hi.x - bounds_.lo.x, bounds_.hi.y - bounds_.lo.y});
  // Rounding's reach at the outline's size, and never a fair part of the strips' width.
  hair_ = std::min(1e-9 * scale, d / 64);
  for (Box& box : reach_) {
    box.lo = XY{box.lo.x - 16 * hair_, box.lo.y - 16 * hair_};
    box.hi = XY{box.hi.x + 16 * hair_, box.hi.y + 16 * hair_};
  }
}

// Each strip is entered in the cells its reach covers: its source segment widened by the
// distance, column by column, and the wedge at its start; widened by a few hairs more, so that
// points a few hairs from a query point find their strips in its cell.
void StripGrid::Build(const RawOutline& outline) {
  const double d = outline.distance;
  const size_t strips = outline.strips.size();
  corners_.assign({bounds_.lo, bounds_.hi});
  grid_.Fit(corners_, static_cast<double>(strips) * kCellsPerStrip, d, kMaxCellsPerSide);
  const double pad = d + 16 * hair_;
  const auto forCells = [&](size_t k, auto&& f) {
    // A reach a few cells across at most is entered whole; a long slanted one column by column.
    const Box& box = reach_[k];
    const int left0 = grid_.Column(box.lo.x);
    const int right0 = grid_.Column(box.hi.x);
    const int bottom0 = grid_.Row(box.lo.y);
    const int top0 = grid_.Row(box.hi.y);
    if (right0 - left0 < 3 || top0 - bottom0 < 3) {
      for (int r = bottom0; r <= top0; ++r) {
        for (int c = left0; c <= right0; ++c) {
          f(grid_.Index(r, c));
        }
      }
      return;
    }
    const Strip& s = outline.strips[k];
    const Wedge& w = outline.wedges[k];
    const bool wedge = w.kind != Wedge::Kind::kNone;
    const XY& left = s.from.x <= s.to.x ? s.from : s.to;
    const XY& right = s.from.x <= s.to.x ? s.to : s.from;
    const double dx = right.x - left.x;
    const int c0 = grid_.Column(left.x - pad);
    const int c1 = grid_.Column(right.x + pad);
    const int w0 = wedge ? grid_.Column(w.lo.x - pad + d) : 1;
    const int w1 = wedge ? grid_.Column(w.hi.x + pad - d) : 0;
    const int first = wedge ? std::min(c0, w0) : c0;
    const int last = wedge ? std::max(c1, w1) : c1;
    for (int c = first; c <= last; ++c) {
      int r0 = 1;
      int r1 = 0;
      if (c >= c0 && c <= c1) {
        // The segment's stretch within the distance of this column.
        const double x0 = grid_.minX + c * grid_.cell - pad;
        const double x1 = grid_.minX + (c + 1) * grid_.cell + pad;
        double y0 = left.y;
        double y1 = right.y;
        if (dx > 0) {
          y0 = left.y + (right.y - left.y) * std::clamp((x0 - left.x) / dx, 0.0, 1.0);
          y1 = left.y + (right.y - left.y) * std::clamp((x1 - left.x) / dx, 0.0, 1.0);
        }
        r0 = grid_.Row(std::min(y0, y1) - pad);
        r1 = grid_.Row(std::max(y0, y1) + pad);
      }
      if (c >= w0 && c <= w1) {
        const int q0 = grid_.Row(w.lo.y - pad + d);
        const int q1 = grid_.Row(w.hi.y + pad - d);
        if (r0 > r1) {
          r0 = q0;
          r1 = q1;
        } else if (q0 <= r1 + 1 && q1 >= r0 - 1) {
          r0 = std::min(r0, q0);
          r1 = std::max(r1, q1);
        } else {
          for (int r = q0; r <= q1; ++r) {
            f(grid_.Index(r, c));
          }
        }
      }
      for (int r = r0; r <= r1; ++r) {
        f(grid_.Index(r, c));
      }
    }
  };
  GroupByKey(
      grid_.Cells(),
      [&](auto&& emit) {
        for (size_t k = 0; k < strips; ++k) {
          forCells(k, [&](size_t c) { emit(c, static_cast<uint32_t>(k)); });
        }
      },
      cellStart_, cellStrips_, fill_);
  Wind(outline);
}

// The source's winding number round each cell's centre, from the crossings of its edges with the
// level line through each row of centres, counted from the right: each crossing is tallied in
// the half cell it falls in, and the tallies summed leftward along the row.
void StripGrid::Wind(const RawOutline& outline) {
  halves_.assign(2 * grid_.Cells(), 0);
  for (const Strip& strip : outline.strips) {
    const XY& a = strip.from;
    const XY& b = strip.to;
    if (a.y == b.y) {
      continue;
    }
    const double low = std::min(a.y, b.y);
    const double high = std::max(a.y, b.y);
    // Rows whose centre line lies in [low, high): each crossing counted once where edges meet.
    const double firstRow = std::ceil((low - grid_.minY) / grid_.cell - 0.5);
    int row = firstRow > 0 ? static_cast<int>(std::min<double>(firstRow, grid_.ny)) : 0;
    for (; row < grid_.ny; ++row) {
      const double y = grid_.minY + (row + 0.5) * grid_.cell;
      if (y < low) {
        continue;
      }
      if (!(y < high)) {
        break;
      }
      const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
      const int column = grid_.Column(x);
      const bool right = x > grid_.minX + (column + 0.5) * grid_.cell;
      halves_[2 * grid_.Index(row, column) + (right ? 1 : 0)] += a.y < b.y ? 1 : -1;
    }
  }
  winding_.resize(grid_.Cells());
  for (int row = 0; row < grid_.ny; ++row) {
    // Upward crossings right of a point wind anticlockwise round it.
    int winding = 0;
    for (int column = grid_.nx - 1; column >= 0; --column) {
      const size_t cell = grid_.Index(row, column);
      winding += halves_[2 * cell + 1];
      winding_[cell] = winding;
      winding += halves_[2 * cell];
    }
  }
}

StripGrid::Cell StripGrid::At(const XY& p) const {
  const int row = grid_.Row(p.y);
  const int column = grid_.Column(p.x);
  const size_t cell = grid_.Index(row, column);
  return Cell{cellStrips_.data() + cellStart_[cell], cellStrips_.data() + cellStart_[cell + 1],
              XY{grid_.minX + (column + 0.5) * grid_.cell, grid_.minY + (row + 0.5) * grid_.cell},
              winding_[cell]};
}

}  // namespace equidistanza
