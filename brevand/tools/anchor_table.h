// Anchor tables of the anchored tools: one row per anchor code, found by the code taken as an
// unsigned byte, so that a code's cursor and its geometry come from one row and cannot drift.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "brevand/cursor/cursor_setters.h"

// The row of `code`, or nullptr for a code outside the table. A negative code reads as 128 or
// more and so lies outside every table.
template <class Row, std::size_t N>
constexpr const Row* AnchorRow(const std::array<Row, N>& table, std::int8_t code) {
  const std::size_t index = static_cast<std::uint8_t>(code);
  return index < N ? &table[index] : nullptr;
}

// The cursor of `code` in a table of rows with a `cursor` member, else `fallback`.
template <class Row, std::size_t N>
constexpr CursorSetter AnchorCursor(const std::array<Row, N>& table, std::int8_t code,
                                    CursorSetter fallback = nullptr) {
  const Row* row = AnchorRow(table, code);
  return row != nullptr ? row->cursor : fallback;
}
