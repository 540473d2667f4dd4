// The true offset of an open path from its raw one-sided offset. The raw offset runs into the
// nearness of the source without crossing itself (round the path's ends, past a segment shorter
// than the distance), so it is cut where it enters and leaves the nearness of each source
// segment, the band its moved lines and end circles bound, and each sharp corner's mitre; every
// stretch outside them stays.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "ostrana/offset/grid_frame.h"
#include "ostrana/offset/raw_outline.h"
#include "ostrana/offset/xy.h"

namespace equidistanza {

// Kept between calls so that repeated offsets reuse their buffers.
class OpenOffsetClip {
 public:
  // The stretches of the open raw outline `outline` that lie no nearer its source than the
  // distance, each a polyline, in the outline's order. Its corners are drawn as they stand for
  // the distance there: a rounded one by its chords (what passes between them and the arc
  // stays), a sharp one by its mitre (what runs inside it goes, as a closed outline's does), so
  // that no two stretches cross. Stretches that meet where a dropped loop was are one piece.
  void Clip(const RawOutline& outline, std::vector<std::vector<XY>>& pieces);

 private:
  struct Box {
    XY lo;
    XY hi;
  };
  struct CellRange {
    int c0, c1, r0, r1;
  };
  CellRange CellsOf(const Box& box) const;
  // The stretch of raw edge `edge` from `from` to `to` along it (0 its start, 1 its end).
  struct Stretch {
    uint32_t edge;
    double from;
    double to;
  };
  void Index();
  static Box ReachOf(const Strip& strip, const Wedge& wedge, double pad);
  bool Cuts(uint32_t k, const XY& a, const XY& dir, const Box& box, uint32_t edge);
  void KeepAlong(uint32_t edge);
  bool Same(const XY& p, const XY& q) const {
    return std::abs(p.x - q.x) <= hair_ && std::abs(p.y - q.y) <= hair_;
  }
  void Assemble();
  void Link(std::vector<std::vector<XY>>& pieces);

  const RawOutline* outline_ = nullptr;
  double deep_ = 0;  // a stretch is cut only where it comes nearer a source segment than this
  double hair_ = 0;
  GridFrame grid_;
  double perCell_ = 1;  // the grid's cells per unit of length
  std::vector<XY> corners_;
  std::vector<uint32_t> cellStart_;
  std::vector<uint32_t> cellStrips_;
  std::vector<uint32_t> fill_;
  std::vector<Box> reach_;        // per strip, where a point near it or its mitre may lie
  std::vector<CellRange> cells_;  // per strip, the cells its reach covers
  std::vector<uint32_t> stamp_;   // per strip, the last edge tested against it
  uint32_t burier_ = 0;           // the strip whose nearness or mitre took the last buried edge
  std::vector<Stretch> near_;     // the cuts of one edge
  double coveredTo_ = 0;          // they cover it from its start up to here
  double coveredFrom_ = 1;        // and from here to its end
  std::vector<Stretch> kept_;
  std::vector<std::vector<XY>> runs_;
  std::vector<uint32_t> order_;   // the runs by the x of their start
  std::vector<uint32_t> next_;    // per run, the one that goes on from its end
  std::vector<uint8_t> follows_;  // per run: 1 another goes on into it, 2 it is placed
};

}  // namespace equidistanza
