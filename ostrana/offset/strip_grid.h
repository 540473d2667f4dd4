// The strips of a raw outline in a uniform grid of cells, each strip entered in every cell its
// reach covers (its source segment widened by the distance, and the wedge at its start), and the
// source's winding number round each cell's centre: what a point of the outline is judged by is
// found in its own cell.
#pragma once

#include <cstdint>
#include <vector>

#include "ostrana/offset/grid_frame.h"
#include "ostrana/offset/raw_outline.h"

namespace equidistanza {

// Kept between calls so that repeated offsets reuse their buffers.
class StripGrid {
 public:
  struct Box {
    XY lo;
    XY hi;
  };
  // The strips near one point, and the source's winding round the centre of its cell.
  struct Cell {
    const uint32_t* first;
    const uint32_t* last;
    XY centre;
    int winding;
  };

  // The reach of every strip of `outline`, and the hair that goes with the whole reach's size.
  void Measure(const RawOutline& outline);
  // The cells, once measured.
  void Build(const RawOutline& outline);

  double Hair() const { return hair_; }
  const Box& Bounds() const { return bounds_; }
  // Strip k's reach, widened by a few hairs: points a few hairs off a stretch still find it.
  const Box& Reach(uint32_t k) const { return reach_[k]; }
  Cell At(const XY& p) const;

 private:
  void Wind(const RawOutline& outline);

  double hair_ = 0;
  Box bounds_;
  std::vector<Box> reach_;
  std::vector<XY> corners_;
  GridFrame grid_;
  std::vector<uint32_t> cellStart_;
  std::vector<uint32_t> cellStrips_;
  std::vector<uint32_t> fill_;
  std::vector<int> winding_;  // per cell, round its centre
  std::vector<int> halves_;   // per cell, the crossings left and right of its centre
};

}  // namespace equidistanza
