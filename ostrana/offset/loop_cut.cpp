// The loop-cutting walk over a segment index: the crossing that a scan from the last segment down
// would find first is the crossing segment of highest index, found by a descent through a tree of
// segment bounds that visits the higher half first.
#include "ostrana/offset/loop_cut.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/tolerances.h"

namespace equidistanza {
namespace {

using Point = PDTPoint<double>;

struct Box {
  double minV = std::numeric_limits<double>::infinity();
  double minH = std::numeric_limits<double>::infinity();
  double maxV = -std::numeric_limits<double>::infinity();
  double maxH = -std::numeric_limits<double>::infinity();

  void Add(const Point& p) {
    minV = std::min(minV, p.v);
    minH = std::min(minH, p.h);
    maxV = std::max(maxV, p.v);
    maxH = std::max(maxH, p.h);
  }
  void Add(const Box& b) {
    minV = std::min(minV, b.minV);
    minH = std::min(minH, b.minH);
    maxV = std::max(maxV, b.maxV);
    maxH = std::max(maxH, b.maxH);
  }
  bool Overlaps(const Box& b) const {
    return minV <= b.maxV && b.minV <= maxV && minH <= b.maxH && b.minH <= maxH;
  }
};

// True when p and q lie clearly on one side of the line through a and b, so that the segments
// cannot cross: far beyond the hair past their ends that LineSegsIntersect accepts (the margin
// uses lengths in the 1-norm, never smaller than the true ones). Non-finite input is never
// apart, and goes to the exact test.
bool Apart(const Point& a, const Point& b, const Point& p, const Point& q) {
  const double cp = PDCross(a, b, p);
  const double cq = PDCross(a, b, q);
  const double margin = kApartMargin * (std::abs(b.v - a.v) + std::abs(b.h - a.h)) *
                        (std::abs(q.v - p.v) + std::abs(q.h - p.h));
  return (cp > margin && cq > margin) || (cp < -margin && cq < -margin);
}

// The bounds of the segments P[k] -> P[k+1], leaves in index order under a complete binary tree.
class SegmentIndex {
 public:
  explicit SegmentIndex(const std::vector<Point>& points) : points_(points) {
    const size_t count = points.size() - 1;
    leaves_ = 1;
    while (leaves_ < count) {
      leaves_ *= 2;
    }
    boxes_.assign(2 * leaves_, Box());
    double largest = 0;
    for (size_t k = 0; k < count; ++k) {
      Box& leaf = boxes_[leaves_ + k];
      leaf.Add(points[k]);
      leaf.Add(points[k + 1]);
      for (const double x : {points[k].v, points[k].h}) {
        if (std::isfinite(x)) {
          largest = std::max(largest, std::abs(x));
        }
      }
    }
    for (size_t node = leaves_ - 1; node > 0; --node) {
      boxes_[node] = boxes_[2 * node];
      boxes_[node].Add(boxes_[2 * node + 1]);
    }
    // LineSegsIntersect accepts crossings a hair past the ends; widening the query by far more
    // than that keeps the bounds test from ever refusing a crossing it would accept.
    slack_ = kCrossingQuerySlack * (1 + largest);
  }

  // The highest k in [lo, hi] whose segment A->B crosses, with the crossing in `x`.
  bool LatestCrossing(const Point& a, const Point& b, size_t lo, size_t hi, Point& x,
                      size_t& k) const {
    Box query;
    query.Add(a);
    query.Add(b);
    query.minV -= slack_;
    query.minH -= slack_;
    query.maxV += slack_;
    query.maxH += slack_;
    return Descend(1, 0, leaves_ - 1, Query{a, b, lo, hi, query}, x, k);
  }

 private:
  struct Query {
    Point a;
    Point b;
    size_t lo;
    size_t hi;
    Box box;
  };

  bool Descend(size_t node, size_t first, size_t last, const Query& q, Point& x, size_t& k) const {
    if (last < q.lo || first > q.hi || !boxes_[node].Overlaps(q.box)) {
      return false;
    }
    if (node >= leaves_) {
      if (Apart(q.a, q.b, points_[first], points_[first + 1]) ||
          Apart(points_[first], points_[first + 1], q.a, q.b)) {
        return false;
      }
      if (LineSegsIntersect(q.a, q.b, points_[first], points_[first + 1], x)) {
        k = first;
        return true;
      }
      return false;
    }
    const size_t middle = first + (last - first) / 2;
    return Descend(2 * node + 1, middle + 1, last, q, x, k) ||
           Descend(2 * node, first, middle, q, x, k);
  }

  const std::vector<Point>& points_;
  size_t leaves_ = 1;
  std::vector<Box> boxes_;
  double slack_ = 0;
};

}  // namespace

std::vector<Point> CutLoops(const std::vector<Point>& points, bool ring) {
  const size_t n = points.size();
  if (n < 4) {
    return points;
  }
  const SegmentIndex index(points);
  // The list walked is `done` (positions 0 .. done.size() - 1, the only ones a cut changes)
  // followed by points[rest ..]: every later segment is one of the source's own.
  std::vector<Point> done;
  done.reserve(n);
  size_t rest = 0;
  const auto count = [&] { return done.size() + (n - rest); };
  size_t last = count() - 1;
  size_t c = 0;
  Point a = points[0];
  bool cut = false;
  bool fromStart = true;
  do {
    while (done.size() < c + 2) {
      done.push_back(points[rest++]);
    }
    if (!cut) {
      a = done[c];
      fromStart = c == 0;
    }
    const Point b = done[c + 1];
    cut = false;
    // A segment from the ring's first point shares that point with the closing segment. On a
    // ring, a crossing whose forward loop has more sides than the loop through the start closes
    // the smaller loop the other way round: cutting forward there would take the body.
    size_t top = ring && fromStart ? last - 1 : last;
    if (ring) {
      top = std::min(top, c + last / 2 + 1);
    }
    if (top >= c + 3) {
      // Position j >= c + 2 holds points[rest + j - (c + 2)], so the segments j-1 -> j for j from
      // c + 3 to top are the source's segments rest .. rest + top - c - 3.
      Point x;
      size_t k = 0;
      if (index.LatestCrossing(a, b, rest, rest + top - c - 3, x, k)) {
        done.resize(c + 1);
        done.push_back(x);
        rest = k + 1;
        cut = true;
      }
    }
    last = count() - 1;
    ++c;
  } while (c < last);
  done.insert(done.end(), points.begin() + static_cast<std::ptrdiff_t>(rest), points.end());
  return done;
}

}  // namespace equidistanza
