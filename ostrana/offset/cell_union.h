// The region a closed raw outline winds round, read off the strips and wedges it bounds: a point
// of the outline is on the region's boundary when it lies strictly inside no piece but its own
// and keeps the distance from the source. Whole stretches buried in one piece are dropped first,
// the rest is split where it crosses itself, each piece is judged by its middle, and the kept
// pieces chain into rings.
#pragma once

#include <cstdint>
#include <vector>

#include "ostrana/offset/grid_frame.h"
#include "ostrana/offset/raw_outline.h"
#include "ostrana/offset/segment_crossings.h"

namespace equidistanza {

// Kept between calls so that repeated offsets reuse their buffers.
class CellUnion {
 public:
  // The boundaries of the region `outline` winds round positively when `orientation` is +1,
  // negatively when -1: rings in the outline's own direction, each starting where its first
  // kept stretch does, first point not repeated.
  void Resolve(const RawOutline& outline, int orientation, std::vector<std::vector<XY>>& pieces);

 private:
  void Index();
  bool CoversBoth(uint32_t k, const XY& a, const XY& b, const RawTag& own) const;
  bool NeighbourCovers(const XY& a, const XY& b, const RawTag& own) const;
  bool Covered(const XY& a, const XY& b, const RawTag& own) const;
  bool OnBoundary(const XY& from, const XY& to, const RawTag& own) const;
  bool OnBoundary(const XY& from, const XY& to, const RawTag& own, const uint32_t* first,
                  const uint32_t* last, const XY& base, int winding) const;
  void Measure();
  bool StarShaped() const;
  void ResolveStarShaped(std::vector<std::vector<XY>>& pieces);
  void WindCells();
  void Survivors();
  void Keep();
  void Incidence();
  void Trace(uint32_t run);
  void Chain(std::vector<std::vector<XY>>& pieces);

  const RawOutline* outline_ = nullptr;
  int orientation_ = 1;
  double near2_ = 0;  // squared: a point this near the source is off the boundary
  double hair_ = 0;   // rounding's reach at the outline's size
  GridFrame grid_;
  std::vector<uint32_t> cellStart_;
  std::vector<uint32_t> cellStrips_;
  std::vector<uint32_t> fill_;
  std::vector<XY> box_;
  struct Box {
    XY lo;
    XY hi;
  };
  std::vector<Box> reach_;  // per strip, the box its strip, wedge and nearness lie in
  std::vector<XY> points_;
  std::vector<SubEdge> edges_;
  std::vector<SubEdge> subEdges_;
  std::vector<char> isSplit_;
  std::vector<uint32_t> kept_;
  std::vector<uint32_t> all_;
  enum class Status : uint8_t { kUnknown, kBoundary, kOff };
  std::vector<uint32_t> runStart_;  // per run of pieces between crossings, its first piece
  std::vector<uint32_t> runOf_;     // per piece
  std::vector<Status> status_;      // per run
  std::vector<uint32_t> leaveStart_;
  std::vector<uint32_t> leaving_;
  std::vector<uint32_t> reachStart_;
  std::vector<uint32_t> reaching_;
  int grows_ = 1;                 // +1 when the pieces add to the source, -1 when they cut it
  std::vector<int> cellWinding_;  // the source's winding round each cell's centre
  struct RowCrossing {
    uint32_t row;
    double x;
    int sign;
  };
  std::vector<RowCrossing> rowCrossings_;
  std::vector<RowCrossing> rowScratch_;
  std::vector<uint32_t> counts_;
  std::vector<uint32_t> outStart_;
  std::vector<uint32_t> out_;
  std::vector<char> used_;
  CrossingSplitter splitter_;
};

}  // namespace equidistanza
