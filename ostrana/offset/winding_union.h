// The region a self-crossing closed outline winds round, as its boundary pieces: the outline is
// split at its crossings into a planar graph, each face gets its winding number by stepping
// across edges from the outer face, and the edges between faces inside and outside are chained.
#pragma once

#include <vector>

#include "ostrana/offset/segment_crossings.h"

namespace equidistanza {

// Kept between calls so that repeated offsets reuse their buffers.
class WindingUnion {
 public:
  // The boundaries of the region that `ring` (closed, first point not repeated) winds round
  // positively when `orientation` is +1, negatively when -1: each piece a ring that keeps the
  // region on the side the orientation gives, first point not repeated.
  void Resolve(const std::vector<XY>& ring, int orientation, std::vector<std::vector<XY>>& pieces);

 private:
  struct Edge {
    uint32_t lo;
    uint32_t hi;
    int weight;  // windings from lo to hi
  };
  void BuildEdges();
  void BuildHalfEdges();
  void TraceFaces();
  void Wind(int orientation);
  void Chain(int orientation, std::vector<std::vector<XY>>& pieces);

  CrossingSplitter splitter_;
  std::vector<XY> points_;
  std::vector<SubEdge> subEdges_;
  std::vector<char> isSplit_;
  std::vector<Edge> edges_;
  std::vector<uint32_t> subEdgeHalf_;  // the half-edge each sub-edge runs along
  std::vector<uint32_t> outStart_;     // per point, into out_
  std::vector<uint32_t> out_;          // outgoing half-edges, by angle about their point
  std::vector<double> angle_;          // per half-edge
  std::vector<uint32_t> position_;     // per half-edge, its place in out_
  std::vector<uint32_t> face_;         // per half-edge, the face on its left
  std::vector<uint32_t> faceStart_;    // per face, into faceHalves_
  std::vector<uint32_t> faceHalves_;
  std::vector<double> faceArea_;
  std::vector<int> winding_;
  std::vector<uint32_t> queue_;
  std::vector<char> kept_;
  std::vector<char> used_;
  std::vector<uint32_t> counts_;
  std::vector<uint32_t> scratch_;
};

}  // namespace equidistanza
