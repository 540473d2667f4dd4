// The defaults domain's key table: it must find, add and remove exactly as an ordered map does,
// whatever the order of changes and however the keys crowd its slots.
#include "host/kit/key_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace {

using kit::KeyTable;
using kit::Value;

// A key like the suite's: a long shared prefix, the number in the middle, a shared field word.
std::string keyOf(std::uint32_t n) {
  return "ZTK-BV-Tool_" + std::to_string(n) + "-Quota";
}

void expectSame(const KeyTable& table, const std::map<std::string, Value>& model,
                std::uint32_t keyRange) {
  ASSERT_EQ(table.size(), model.size());
  for (std::uint32_t n = 0; n < keyRange; ++n) {
    const std::string key = keyOf(n);
    const auto expected = model.find(key);
    const auto found = table.find(key);
    if (expected == model.end()) {
      EXPECT_EQ(found, table.end()) << key;
    } else {
      ASSERT_NE(found, table.end()) << key;
      EXPECT_EQ(found->first, key);
      EXPECT_EQ(found->second, expected->second) << key;
    }
  }
}

// Pins the removal that closes the gap in a run of slots: a key placed past its home slot must
// stay reachable after any key before it goes, or reads of present settings would miss.
TEST(KeyTable, AddsReplacesAndRemovesAsAnOrderedMapDoes) {
  struct Case {
    const char* name;
    std::uint32_t keyRange;  // keys 0 to keyRange - 1 come and go
    int steps;
  };
  const Case cases[] = {
      {"a few keys, many changes", 12, 4000},
      {"about the suite's size", 300, 20000},
      {"growing well past the first slots", 3000, 30000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyTable table;
    std::map<std::string, Value> model;
    std::uint64_t state = 12345;
    for (int step = 0; step < c.steps; ++step) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      const std::string key = keyOf(static_cast<std::uint32_t>(state >> 33) % c.keyRange);
      const auto found = table.find(key);
      // Two adds to every removal, so the table fills, then churns at its fullest.
      if ((state >> 20) % 3 != 0) {
        if (found != table.end()) {
          found->second = Value(step);
        } else {
          EXPECT_TRUE(table.emplace(key, Value(step)).second);
        }
        model[key] = Value(step);
      } else if (found != table.end()) {
        table.erase(found);
        model.erase(key);
      }
    }
    expectSame(table, model, c.keyRange);
  }
}

TEST(KeyTable, EmplaceKeepsAnEntryAlreadyThere) {
  KeyTable table;
  EXPECT_TRUE(table.emplace("ZTK-BV-VisibleGuide", Value(true)).second);
  const auto [entry, added] = table.emplace("ZTK-BV-VisibleGuide", Value(false));
  EXPECT_FALSE(added);
  EXPECT_EQ(entry->second, Value(true));
  EXPECT_EQ(table.size(), 1U);
}

TEST(KeyTable, FindsEveryKeyLengthAndNothingAfterClear) {
  KeyTable table;
  std::map<std::string, Value> model;
  // Lengths 0 to 40 take each path of the hash: short tails, whole words, both lanes.
  for (std::size_t length = 0; length <= 40; ++length) {
    const std::string key(length, static_cast<char>('a' + length % 26));
    table.emplace(key, Value(static_cast<std::int64_t>(length)));
    model[key] = Value(static_cast<std::int64_t>(length));
  }
  for (const auto& [key, value] : model) {
    const auto found = table.find(key);
    ASSERT_NE(found, table.end()) << key.size();
    EXPECT_EQ(found->second, value);
  }
  EXPECT_EQ(table.find(std::string(41, 'p')), table.end());
  table.clear();
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.find(""), table.end());
  EXPECT_EQ(table.find(std::string(7, 'h')), table.end());
}

}  // namespace
