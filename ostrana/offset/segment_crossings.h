// Edges split at every point where they cross or touch one another, found through a uniform grid
// of cells so that only edges sharing a cell are tested.
#pragma once

#include <cstdint>
#include <vector>

#include "ostrana/offset/grid_frame.h"
#include "ostrana/offset/xy.h"

namespace equidistanza {

// An edge, or one piece of an edge, between two indices into the point list; a piece knows the
// edge it was cut from.
struct SubEdge {
  uint32_t from;
  uint32_t to;
  uint32_t edge = 0;
};

// Kept between calls so that repeated offsets reuse their buffers.
class CrossingSplitter {
 public:
  // Splits the edges of the polyline through `points` (the closing edge too when `closed`) at
  // every crossing and touch. Crossing points are appended to `points`; `subEdges` gets the
  // pieces in the polyline's order, and `isSplit` (one flag per point) marks the points where an
  // edge was split. Coinciding points are given one index.
  void Split(std::vector<XY>& points, bool closed, std::vector<SubEdge>& subEdges,
             std::vector<char>& isSplit);
  // The same for any set of `edges` between `points`, each edge's pieces in its own order and
  // the edges in theirs. Edges that share an end point do not split each other there.
  void Split(std::vector<XY>& points, const std::vector<SubEdge>& edges,
             std::vector<SubEdge>& subEdges, std::vector<char>& isSplit);

 private:
  struct Event {
    uint32_t edge;
    double t;
    uint32_t point;
  };
  struct Box {
    double minX, minY, maxX, maxY;
  };
  struct Key {
    double x;
    double y;
    uint32_t point;
    uint32_t slice;
  };
  void BuildGrid(const std::vector<XY>& points);
  void SplitEdges(std::vector<XY>& points, std::vector<SubEdge>& subEdges,
                  std::vector<char>& isSplit);
  template <typename F>
  void ForEachCell(const XY& a, const XY& b, F&& f) const;
  void Test(std::vector<XY>& points, uint32_t i, uint32_t j);
  void Unify(std::vector<XY>& points);

  uint32_t edgeCount_ = 0;
  std::vector<SubEdge> edges_;
  GridFrame grid_;
  std::vector<uint32_t> cellStart_;
  std::vector<uint32_t> cellEdges_;
  std::vector<uint32_t> stamp_;
  std::vector<Box> boxes_;
  std::vector<uint32_t> edgeCellStart_;  // per edge, into edgeCells_
  std::vector<uint32_t> edgeCells_;      // per edge, its bounding box
  std::vector<Event> events_;
  std::vector<uint32_t> order_;
  std::vector<uint32_t> canonical_;
  std::vector<uint32_t> counts_;
  std::vector<Event> eventScratch_;
  std::vector<Key> keys_;
  std::vector<Key> keyScratch_;
};

}  // namespace equidistanza
