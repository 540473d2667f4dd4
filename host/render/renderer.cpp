// The renderer's facade: the page, the two layers, the surface.
#include "host/render/renderer.h"

#include "host/render/object_painter.h"

namespace render {
namespace {

Painter layers(const Picture& picture) {
  return [&picture](cairo_t* cr) {
    paintObjects(cr, picture.objects, PaintStyle{});
    paintObjects(cr, picture.overlay, PaintStyle{picture.overlayColor});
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
  return paintToFile(*kind, file, pageOf(picture), pixelsPerUnit, layers(picture), error);
}

Raster renderToRaster(const Picture& picture, double pixelsPerUnit) {
  return paintToRaster(pageOf(picture), pixelsPerUnit, layers(picture));
}

}  // namespace render
