// Sorting by a small integer key first (a counting pass), then each bucket by the full order:
// the offset's lists are long, and their keys spread them into short buckets.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace equidistanza {

// Sorts `items` by `key` (below `keys`), ties by `less`; `counts` and `scratch` are kept buffers.
template <typename T, typename Key, typename Less>
void BucketSort(std::vector<T>& items, uint32_t keys, Key key, Less less,
                std::vector<uint32_t>& counts, std::vector<T>& scratch) {
  counts.assign(size_t{keys} + 1, 0);
  for (const T& item : items) {
    ++counts[key(item) + 1];
  }
  for (uint32_t k = 0; k < keys; ++k) {
    counts[k + 1] += counts[k];
  }
  scratch.resize(items.size());
  for (const T& item : items) {
    scratch[counts[key(item)]++] = item;
  }
  // counts[k] is now where bucket k ends.
  uint32_t start = 0;
  for (uint32_t k = 0; k < keys; ++k) {
    const uint32_t end = counts[k];
    if (end - start > 1) {
      std::sort(scratch.begin() + start, scratch.begin() + end, less);
    }
    start = end;
  }
  items.swap(scratch);
}

}  // namespace equidistanza
