// The renderer's facade: the page, the two layers, the surface.
#include "host/render/renderer.h"

#include "host/kit/log.h"
#include "host/render/drawable.h"

namespace render {
namespace {

// Returns a painter that holds `picture` by reference, so it must run while the picture still
// lives; both callers below use it before they return. Objects are painted first and the overlay
// second, so the overlay lies on top.
Painter layers(const Picture& picture) {
  return [&picture](cairo_t* cr) {
    paintDrawable(cr, picture.objects, PaintStyle{}, "object ");
    paintDrawable(cr, picture.overlay, PaintStyle{picture.overlayColor}, "preview object ");
  };
}

}  // namespace

bool renderToFile(const Picture& picture, const std::filesystem::path& file, std::string& error,
                  double pixelsPerUnit) {
  const std::optional<FileKind> kind = fileKindOf(file);
  if (!kind) {
    error = "unknown picture kind \"" + file.extension().string() + "\" (use .svg, .png or .pdf)";
    return false;
  }
  // pageOf ignores a page outside the page range and falls back to the extents of what is drawn,
  // which is what this log line reports.
  if (picture.page && !withinPageRange(*picture.page)) {
    kit::log("pdhost: the canvas is too large to draw; " + file.filename().string() +
             " shows what is drawn");
  }
  return paintToFile(*kind, file, pageOf(picture), pixelsPerUnit, layers(picture), error);
}

Raster renderToRaster(const Picture& picture, double pixelsPerUnit) {
  return paintToRaster(pageOf(picture), pixelsPerUnit, layers(picture));
}

}  // namespace render
