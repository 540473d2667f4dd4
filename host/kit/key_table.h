// The table of one defaults domain: property-list values by string key, found with one hash of
// the key as given and no allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/kit/export.h"
#include "host/kit/value.h"

namespace kit {

// Tools read settings on every mouse move, and the suite's keys are long and share prefixes
// ("ZTK-BV-Rettangolo_Arrotondato_Fisso-Larghezza"): an ordered map compares many of them per
// lookup, a standard hash table divides by its bucket count. Here the entries sit side by side
// and a power-of-two index of slots, probed in a row, leads to them; a slot keeps part of its
// key's hash, so whole keys are compared only where that agrees.
//
// The entries are in no particular order. Adding or removing an entry may move the others:
// iterators and references stay valid only until the next change.
class PD_API KeyTable {
 public:
  using Entry = std::pair<std::string, Value>;
  using iterator = Entry*;
  using const_iterator = const Entry*;

  iterator begin() { return entries_.data(); }
  iterator end() { return entries_.data() + entries_.size(); }
  const_iterator begin() const { return entries_.data(); }
  const_iterator end() const { return entries_.data() + entries_.size(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // The entry of `key`, or end(). Inline, with the probe and the hash: a call into the library
  // cannot be inlined across it, and a lookup is a few dozen instructions.
  iterator find(std::string_view key) { return begin() + indexFor(key); }
  const_iterator find(std::string_view key) const { return begin() + indexFor(key); }

  // Adds the entry when the key is absent; an entry already there stays as it is. The entry of
  // the key, and whether it was added.
  std::pair<iterator, bool> emplace(std::string key, Value value);
  // Adds every entry of the range whose key is absent.
  template <typename Iterator>
  void insert(Iterator first, Iterator last) {
    for (; first != last; ++first) {
      emplace(first->first, first->second);
    }
  }

  // Removes the entry `at` points to (an iterator of this table, not end()).
  void erase(const_iterator at);
  void clear();

 private:
  // A slot holds the entry's index plus one (0: empty) and the high half of its key's hash.
  using Slot = std::uint64_t;

  // Eight bytes at a time on two lanes, then the final mix of MurmurHash3, so that every byte of
  // the key reaches the low bits that choose the slot.
  static std::uint64_t hashKey(std::string_view key) {
    constexpr std::uint64_t kLaneA = 0x9E3779B97F4A7C15ULL;
    constexpr std::uint64_t kLaneB = 0xC2B2AE3D27D4EB4FULL;
    const char* p = key.data();
    std::size_t n = key.size();
    std::uint64_t a = n * kLaneA;
    std::uint64_t b = kLaneB;
    for (; n >= 16; p += 16, n -= 16) {
      a = (a ^ load8(p)) * kLaneA;
      b = (b ^ load8(p + 8)) * kLaneB;
    }
    if (n >= 8) {
      a = (a ^ load8(p)) * kLaneA;
      p += 8;
      n -= 8;
    }
    if (n > 0) {
      // The key's last eight bytes when it has that many, else its few bytes one by one.
      std::uint64_t tail = 0;
      if (key.size() >= 8) {
        tail = load8(key.data() + key.size() - 8);
      } else {
        for (std::size_t i = 0; i < n; ++i) {
          tail |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
        }
      }
      b = (b ^ tail) * kLaneB;
    }
    std::uint64_t h = a ^ ((b << 31) | (b >> 33));
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 33;
    return h;
  }
  static std::uint64_t load8(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
  }
  // Eight bytes at a time, inline: a found key is compared whole on every read, and the keys are
  // a few dozen bytes, too short to repay a call into the library's memcmp.
  static bool sameKey(const std::string& stored, std::string_view key) {
    const std::size_t size = key.size();
    if (stored.size() != size) {
      return false;
    }
    const char* a = stored.data();
    const char* b = key.data();
    if (size < 8) {
      return std::memcmp(a, b, size) == 0;
    }
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
      if (load8(a + i) != load8(b + i)) {
        return false;
      }
    }
    // The last eight bytes, overlapping those compared when the size is no multiple of eight.
    return load8(a + size - 8) == load8(b + size - 8);
  }
  static std::uint64_t tagOf(std::uint64_t hash) { return hash >> 32; }
  static std::size_t indexOf(Slot slot) {
    return static_cast<std::size_t>(slot & 0xFFFFFFFFULL) - 1;
  }

  // The slot that holds `key`, or the empty slot where it would go.
  std::size_t slotOf(std::string_view key, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot slot = slots_[i];
      if (slot == 0) {
        return i;
      }
      if ((slot >> 32) == tagOf(hash)) {
        if (sameKey(entries_[indexOf(slot)].first, key)) {
          return i;
        }
      }
    }
  }
  // The index of the entry of `key`, or size().
  std::size_t indexFor(std::string_view key) const {
    if (entries_.empty()) {
      return entries_.size();
    }
    const Slot slot = slots_[slotOf(key, hashKey(key))];
    return slot != 0 ? indexOf(slot) : entries_.size();
  }
  void grow();
  void place(std::size_t entry, std::uint64_t hash);

  std::vector<Entry> entries_;
  std::vector<std::uint64_t> hashes_;  // beside entries_, the full hash of each key
  std::vector<Slot> slots_;            // a power of two long, at most half full; empty at first
};

}  // namespace kit
