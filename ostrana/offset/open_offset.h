// The true offset of an open path from its one-sided raw offset: the raw offset split where it
// crosses itself, every stretch that comes nearer the source than the distance dropped.
#pragma once

#include <vector>

#include "ostrana/offset/segment_crossings.h"

namespace equidistanza {

// Kept between calls so that repeated offsets reuse their buffers.
class OpenOffsetClip {
 public:
  // The stretches of `raw` (the raw offset of the open path `source` by `distance`) that keep
  // their distance within `tolerance`, in order; stretches that meet where a dropped loop was
  // are one piece. `raw` is used as a work list.
  void Clip(const std::vector<XY>& source, std::vector<XY>& raw, double distance, double tolerance,
            std::vector<std::vector<XY>>& pieces);

 private:
  void Index(const std::vector<XY>& source, double distance);
  bool Nearer(const XY& p, double limit) const;

  CrossingSplitter splitter_;
  std::vector<SubEdge> subEdges_;
  std::vector<char> isSplit_;
  const std::vector<XY>* source_ = nullptr;
  GridFrame grid_;
  std::vector<uint32_t> cellStart_;
  std::vector<uint32_t> cellSegments_;
  std::vector<uint32_t> fill_;
};

}  // namespace equidistanza
