// Brevand's cursor loader and its cursor methods, all read from the one cursor table.
#include "brevand/cursor/zentak_cursor.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "host/kit/bundle.h"
#include "host/kit/log.h"

#ifndef PD_BUNDLE_IDENTIFIER
#error "each plug-in is built with its own PD_BUNDLE_IDENTIFIER"
#endif

namespace {

// The path of "<name><extension>" in the plug-in's resources. Without a bundle there is no
// folder, so the bare file name is returned for the log line and nothing may be loaded from it.
std::string resourceFile(std::string_view name, std::string_view extension, bool& found) {
  std::string file = std::string(name) + std::string(extension);
  const kit::Bundle* bundle = kit::Bundle::withIdentifier(PD_BUNDLE_IDENTIFIER);
  found = bundle != nullptr;
  return found ? (std::filesystem::path(bundle->resourcePath()) / file).string() : file;
}

std::optional<kit::Image> loadResourceImage(std::string_view name, std::string_view extension,
                                            bool logFailure) {
  bool found = false;
  std::string path = resourceFile(name, extension, found);
  std::optional<kit::Image> image;
  if (found) {
    image = kit::Image::initWithContentsOfFile(path);
  }
  if (!image && logFailure) {
    kit::log("Image did not load: " + path);
  }
  return image;
}

std::unique_ptr<kit::Cursor> makeCursor(kit::Image image, short x, short y) {
  return std::make_unique<kit::Cursor>(std::move(image), kit::HotSpot{double(x), double(y)});
}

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
  kit::Cursor*& slot = cursors[static_cast<std::size_t>(index)];
  if (slot == nullptr) {
    slot = NewCursor(image, x, y).release();
  }
  return slot;
}

using CursorMethod = kit::Cursor* (*)();
constexpr std::array<CursorMethod, kCursorCount> kMethods = {
#define PD_CURSOR_METHOD_ENTRY(method, Image, hotX, hotY) &ZentakCursor::method,
    BREVAND_CURSORS(PD_CURSOR_METHOD_ENTRY)
#undef PD_CURSOR_METHOD_ENTRY
};

}  // namespace

std::unique_ptr<kit::Cursor> NewCursor(std::string_view name, short x, short y) {
  std::optional<kit::Image> image = loadResourceImage(name, ".pdf", true);
  return image ? makeCursor(std::move(*image), x, y) : nullptr;
}

std::unique_ptr<kit::Cursor> NewCursorTIFF(std::string_view name, short x, short y) {
  std::optional<kit::Image> image = loadResourceImage(name, ".tiff", true);
  if (!image) {
    return nullptr;
  }
  // The double-resolution file is optional: a cursor without it still shows.
  std::string doubleName = std::string(name) + "@2X";
  if (std::optional<kit::Image> doubled = loadResourceImage(doubleName, ".tiff", false)) {
    image->addRepresentation(doubled->representations().front());
  }
  return makeCursor(std::move(*image), x, y);
}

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
