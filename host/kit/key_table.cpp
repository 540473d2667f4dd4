// The defaults domain's key table: adding and removing entries, and growing the slots.
#include "host/kit/key_table.h"

namespace kit {
namespace {

constexpr std::size_t kFirstSlotCount = 64;

std::uint64_t slotFor(std::size_t entry, std::uint64_t hash) {
  return (hash >> 32 << 32) | static_cast<std::uint64_t>(entry + 1);
}

}  // namespace

std::pair<KeyTable::iterator, bool> KeyTable::emplace(std::string key, Value value) {
  if ((entries_.size() + 1) * 2 > slots_.size()) {
    grow();
  }
  const std::uint64_t hash = hashKey(key);
  Slot& slot = slots_[slotOf(key, hash)];
  if (slot != 0) {
    return {begin() + indexOf(slot), false};
  }
  slot = slotFor(entries_.size(), hash);
  entries_.emplace_back(std::move(key), std::move(value));
  hashes_.push_back(hash);
  return {end() - 1, true};
}

void KeyTable::erase(const_iterator at) {
  const std::size_t index = static_cast<std::size_t>(at - begin());
  const std::size_t mask = slots_.size() - 1;
  std::size_t hole = slotOf(at->first, hashes_[index]);
  // Close the gap: each later slot of the run moves back unless its home lies in between.
  for (std::size_t next = (hole + 1) & mask; slots_[next] != 0; next = (next + 1) & mask) {
    const std::size_t home = hashes_[indexOf(slots_[next])] & mask;
    const bool canMoveBack = ((next - home) & mask) >= ((next - hole) & mask);
    if (canMoveBack) {
      slots_[hole] = slots_[next];
      hole = next;
    }
  }
  slots_[hole] = 0;
  // The last entry takes the removed one's place; its slot follows it.
  const std::size_t last = entries_.size() - 1;
  if (index != last) {
    slots_[slotOf(entries_[last].first, hashes_[last])] = slotFor(index, hashes_[last]);
    entries_[index] = std::move(entries_[last]);
    hashes_[index] = hashes_[last];
  }
  entries_.pop_back();
  hashes_.pop_back();
}

void KeyTable::clear() {
  entries_.clear();
  hashes_.clear();
  slots_.assign(slots_.size(), 0);
}

void KeyTable::grow() {
  slots_.assign(slots_.empty() ? kFirstSlotCount : slots_.size() * 2, 0);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    place(i, hashes_[i]);
  }
}

void KeyTable::place(std::size_t entry, std::uint64_t hash) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i] != 0) {
    i = (i + 1) & mask;
  }
  slots_[i] = slotFor(entry, hash);
}

}  // namespace kit
