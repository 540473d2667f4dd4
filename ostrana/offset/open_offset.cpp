// Open-path clipping: the source's segments in a grid whose cells are at least the distance
// across, so that a nearness test looks at a few cells only.
#include "ostrana/offset/open_offset.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ostrana/offset/bucket_sort.h"

namespace equidistanza {
namespace {

constexpr int kMaxCellsPerSide = 1024;

double SegmentDistance(const XY& p, const XY& a, const XY& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + dx * t), p.y - (a.y + dy * t));
}

}  // namespace

void OpenOffsetClip::Index(const std::vector<XY>& source, double distance) {
  source_ = &source;
  grid_.Fit(source, static_cast<double>(source.size()), distance, kMaxCellsPerSide);
  const auto forCells = [&](uint32_t s, auto&& f) {
    const XY& a = source[s];
    const XY& b = source[s + 1];
    const int c0 = grid_.Column(std::min(a.x, b.x));
    const int c1 = grid_.Column(std::max(a.x, b.x));
    const int r0 = grid_.Row(std::min(a.y, b.y));
    const int r1 = grid_.Row(std::max(a.y, b.y));
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        f(grid_.Index(r, c));
      }
    }
  };
  const uint32_t segments = static_cast<uint32_t>(source.size() - 1);
  GroupByKey(
      grid_.Cells(),
      [&](auto&& emit) {
        for (uint32_t s = 0; s < segments; ++s) {
          forCells(s, [&](size_t c) { emit(c, s); });
        }
      },
      cellStart_, cellSegments_, fill_);
}

// Some source segment lies nearer `p` than `limit` (at most the indexing distance).
bool OpenOffsetClip::Nearer(const XY& p, double limit) const {
  const std::vector<XY>& source = *source_;
  const int c0 = grid_.Column(p.x - limit);
  const int c1 = grid_.Column(p.x + limit);
  const int r0 = grid_.Row(p.y - limit);
  const int r1 = grid_.Row(p.y + limit);
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) {
      const size_t cell = grid_.Index(r, c);
      for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
        const uint32_t s = cellSegments_[k];
        if (SegmentDistance(p, source[s], source[s + 1]) < limit) {
          return true;
        }
      }
    }
  }
  return false;
}

void OpenOffsetClip::Clip(const std::vector<XY>& source, std::vector<XY>& raw, double distance,
                          double tolerance, std::vector<std::vector<XY>>& pieces) {
  pieces.clear();
  if (source.size() < 2 || raw.size() < 2) {
    return;
  }
  const double d = std::abs(distance);
  Index(source, d);
  splitter_.Split(raw, /*closed=*/false, subEdges_, isSplit_);
  // Vertices sit at the distance up to rounding; chord middles of round joins sag by up to the
  // flattening tolerance.
  const double vertexLimit = d * (1 - 1e-9);
  const double middleLimit = d - std::min(tolerance, d / 2);
  size_t s = 0;
  while (s < subEdges_.size()) {
    size_t end = s + 1;
    while (end < subEdges_.size() && !isSplit_[subEdges_[end].from]) {
      ++end;
    }
    bool near = false;
    for (size_t k = s; k < end && !near; ++k) {
      const XY& a = raw[subEdges_[k].from];
      const XY& b = raw[subEdges_[k].to];
      near = Nearer(a, vertexLimit) || Nearer(b, vertexLimit) ||
             Nearer(XY{(a.x + b.x) / 2, (a.y + b.y) / 2}, middleLimit);
    }
    if (!near) {
      const XY& first = raw[subEdges_[s].from];
      // Stretches on either side of a dropped loop meet at its crossing: one piece.
      if (pieces.empty() || !(pieces.back().back() == first)) {
        pieces.emplace_back(1, first);
      }
      for (size_t k = s; k < end; ++k) {
        pieces.back().push_back(raw[subEdges_[k].to]);
      }
    }
    s = end;
  }
}

}  // namespace equidistanza
