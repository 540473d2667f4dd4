// Brevand's cursor methods, all read from the one cursor table.
#include "brevand/cursor/zentak_cursor.h"

#include <array>
#include <string_view>

namespace {

enum CursorIndex : int {
#define PD_CURSOR_INDEX(method, Image, hotX, hotY) k_##method,
  BREVAND_CURSORS(PD_CURSOR_INDEX)
#undef PD_CURSOR_INDEX
      kCursorCount
};
static_assert(kCursorCount == ZentakCursor::kCount, "the cursor table holds every method");

// One slot per method, empty until its cursor is made; the cursors are never freed, so they
// stay valid as the current cursor for as long as the process runs.
std::array<kit::Cursor*, kCursorCount> cursors{};

kit::Cursor* cached(CursorIndex index, std::string_view image, short x, short y) {
  return KeptCursor(cursors[static_cast<std::size_t>(index)], image, x, y);
}

using CursorMethod = kit::Cursor* (*)();
constexpr std::array<CursorMethod, kCursorCount> kMethods = {
#define PD_CURSOR_METHOD_ENTRY(method, Image, hotX, hotY) &ZentakCursor::method,
    BREVAND_CURSORS(PD_CURSOR_METHOD_ENTRY)
#undef PD_CURSOR_METHOD_ENTRY
};

}  // namespace

#define PD_DEFINE_CURSOR_METHOD(method, Image, hotX, hotY) \
  kit::Cursor* ZentakCursor::method() {                    \
    return cached(k_##method, #Image, hotX, hotY);         \
  }
BREVAND_CURSORS(PD_DEFINE_CURSOR_METHOD)
#undef PD_DEFINE_CURSOR_METHOD

kit::Cursor* ZentakCursor::cursorAtPosition(int position) {
  if (position < 0 || position >= kCount) {
    return nullptr;
  }
  return kMethods[static_cast<std::size_t>(position)]();
}
