// The region a closed raw outline winds round, read off the strips and wedges it bounds. The
// outline winds once round each piece and, growing, round the source too, so a stretch of it
// lies on the region's boundary when the count on its one side reaches the region and on the
// other does not. An outline that turns once round its middle is all boundary or none, judged
// by one stretch. Otherwise stretches buried whole in one piece, or running nearer the source
// than the distance from end to end, are dropped first, the rest is split where it crosses
// itself, each run between crossings is judged once (or follows from a boundary traced through
// a plain crossing), and the boundary's pieces chain into rings.
#pragma once

#include <cstdint>
#include <vector>

#include "ostrana/offset/raw_outline.h"
#include "ostrana/offset/segment_crossings.h"
#include "ostrana/offset/strip_grid.h"

namespace equidistanza {

// Kept between calls so that repeated offsets reuse their buffers.
class CellUnion {
 public:
  // The boundaries of the region `outline` winds round positively when `orientation` is +1,
  // negatively when -1: rings in the outline's own direction, each starting where its first
  // kept stretch does, first point not repeated.
  void Resolve(const RawOutline& outline, int orientation, std::vector<std::vector<XY>>& pieces);

 private:
  // What strip k makes of the stretch a->b: it or its wedge covers it whole, or its source
  // segment's nearness may hold either end (checked only when no one piece covers it).
  static constexpr uint8_t kCovers = 1;
  static constexpr uint8_t kMayHoldA = 2;
  static constexpr uint8_t kMayHoldB = 4;
  uint8_t Holds(uint32_t k, const XY& a, const XY& b, const RawTag& own) const;
  uint8_t HoldsBoth(uint32_t k, const XY& a, const XY& b, const RawTag& own) const;
  bool CoversBoth(uint32_t k, const XY& a, const XY& b, const RawTag& own) const;
  bool NearAllAlong(const XY& a, const XY& b) const;
  template <typename Test>
  bool ByNeighbour(const RawTag& own, Test&& test) const;
  bool NeighbourCovers(const XY& a, const XY& b, const RawTag& own) const;
  bool Covered(const XY& a, const XY& b, const RawTag& own);
  bool Buries(uint32_t k, const XY& p, const RawTag& own) const;
  bool OnBoundary(const XY& from, const XY& to, const RawTag& own);
  const uint32_t* Burier(const uint32_t* first, const uint32_t* last, const XY& p,
                         const RawTag& own) const;
  bool WindsOneSide(const XY& from, const XY& to, const uint32_t* first, const uint32_t* last,
                    const XY& base, int winding) const;
  void Measure();
  bool StarShaped() const;
  void ResolveStarShaped(std::vector<std::vector<XY>>& pieces);
  void Survivors();
  void Keep();
  void Incidence();
  void Trace(uint32_t run);
  void Chain(std::vector<std::vector<XY>>& pieces);

  const RawOutline* outline_ = nullptr;
  int orientation_ = 1;
  double near2_ = 0;  // squared: a point this near the source is off the boundary
  StripGrid grid_;
  uint32_t lastCover_ = 0;       // the strip that buried the last stretch
  uint32_t lastBurier_ = 0;      // the strip that buried the last run's sample
  std::vector<uint32_t> heldA_;  // strips whose nearness may hold one end of a stretch
  std::vector<uint32_t> heldB_;
  std::vector<uint32_t> fill_;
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
  int grows_ = 1;  // +1 when the pieces add to the source, -1 when they cut it
  std::vector<uint32_t> outStart_;
  std::vector<uint32_t> out_;
  std::vector<char> used_;
  CrossingSplitter splitter_;
};

}  // namespace equidistanza
