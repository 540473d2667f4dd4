// Cursor loading from the PDF or TIFF resources of a bundle found by its identifier, and the
// plug-in's kept cursors.
#include "foundation/cursor_loader.h"

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/bundle_identifier.h"
#include "host/kit/bundle.h"
#include "host/kit/image.h"
#include "host/kit/log.h"

namespace {

// The image "<file>" of the bundle's resources. With `logFailure`, a failure writes one line
// naming the path (the bare file name when there is no such bundle, since there is no folder).
std::optional<kit::Image> resourceImage(std::string_view bundleIdentifier, const std::string& file,
                                        bool logFailure) {
  const kit::Bundle* bundle = kit::Bundle::withIdentifier(bundleIdentifier);
  const std::string path =
      bundle != nullptr ? (std::filesystem::path(bundle->resourcePath()) / file).string() : file;
  std::optional<kit::Image> image;
  if (bundle != nullptr) {
    image = kit::Image::initWithContentsOfFile(path);
  }
  if (!image && logFailure) {
    kit::log("Image did not load: " + path);
  }
  return image;
}

std::unique_ptr<kit::Cursor> makeCursor(std::optional<kit::Image> image, short x, short y) {
  if (!image) {
    return nullptr;
  }
  return std::make_unique<kit::Cursor>(std::move(*image), kit::HotSpot{double(x), double(y)});
}

}  // namespace

std::unique_ptr<kit::Cursor> NewCursor(std::string_view name, std::string_view bundleIdentifier,
                                       short x, short y) {
  return makeCursor(resourceImage(bundleIdentifier, std::string(name) + ".pdf", true), x, y);
}

std::unique_ptr<kit::Cursor> NewCursorTIFF(std::string_view name, std::string_view bundleIdentifier,
                                           short x, short y) {
  std::optional<kit::Image> image =
      resourceImage(bundleIdentifier, std::string(name) + ".tiff", true);
  if (image) {
    // The double-resolution file is optional; adding a form that did not load would add nothing.
    const std::string doubled = std::string(name) + "@2X.tiff";
    if (std::optional<kit::Image> large = resourceImage(bundleIdentifier, doubled, false)) {
      image->addRepresentation(large->representations().front());
    }
  }
  return makeCursor(std::move(image), x, y);
}

std::unique_ptr<kit::Cursor> NewCursor(std::string_view name, short x, short y) {
  return NewCursor(name, PluginBundleIdentifier(), x, y);
}

std::unique_ptr<kit::Cursor> NewCursorTIFF(std::string_view name, short x, short y) {
  return NewCursorTIFF(name, PluginBundleIdentifier(), x, y);
}

kit::Cursor* KeptCursor(kit::Cursor*& slot, std::string_view name, short x, short y) {
  if (slot == nullptr) {
    slot = NewCursor(name, x, y).release();
  }
  return slot;
}

void MakeCursorCurrent(const kit::Cursor* cursor) {
  if (cursor != nullptr) {
    cursor->set();
  }
}
