// Sorting by a small integer key first (a counting pass), then each bucket by the full order:
// the offset's lists are long, and their keys spread them into short buckets. And the counting
// pass alone, grouping items by key.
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

// Lists of items by key: the items of key k are `items[start[k]]` up to `items[start[k + 1]]`.
// `pairs(emit)` calls `emit(key, item)` for every pair, in a fixed order: it runs twice, once to
// count and once to fill. `fill` is a kept buffer.
template <typename Pairs>
void GroupByKey(size_t keys, Pairs&& pairs, std::vector<uint32_t>& start,
                std::vector<uint32_t>& items, std::vector<uint32_t>& fill) {
  start.assign(keys + 1, 0);
  pairs([&](size_t key, uint32_t) { ++start[key + 1]; });
  for (size_t k = 0; k < keys; ++k) {
    start[k + 1] += start[k];
  }
  items.resize(start[keys]);
  fill.assign(start.begin(), start.end() - 1);
  pairs([&](size_t key, uint32_t item) { items[fill[key]++] = item; });
}

}  // namespace equidistanza
