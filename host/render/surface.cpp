// The renderer's surfaces: SVG, PNG and PDF files, and rasters in memory.
#include "host/render/surface.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

#include "host/kit/log.h"
#include "host/render/file_writer.h"

namespace render {
namespace {

// The long side of a picture in pixels at most: a page that would exceed it is drawn at a lower
// resolution instead. Cairo's image surfaces stop at 32767 pixels a side, and a picture of that
// size takes seconds and gigabytes to paint.
constexpr double kMaxPixels = 8192.0;

struct SurfaceCloser {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceCloser>;

struct ContextCloser {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextCloser>;

double pageWidth(const PDTRect<double>& page) {
  return std::max(page.Width(), 1.0);
}
double pageHeight(const PDTRect<double>& page) {
  return std::max(page.Height(), 1.0);
}

double wantedScale(double pixelsPerUnit) {
  return std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0 ? pixelsPerUnit : 1.0;
}

double fittingScale(const PDTRect<double>& page, double pixelsPerUnit) {
  const double largest = std::max(pageWidth(page), pageHeight(page));
  return std::min(wantedScale(pixelsPerUnit), kMaxPixels / largest);
}

// The size in pixels that the page would have at `scale`, rounded up as a surface's is, as
// "W by H"; in double, since it may exceed an int.
std::string pixelSize(const PDTRect<double>& page, double scale) {
  char text[80];
  std::snprintf(text, sizeof text, "%.0f by %.0f",
                std::max(1.0, std::ceil(pageWidth(page) * scale)),
                std::max(1.0, std::ceil(pageHeight(page) * scale)));
  return text;
}

// Paints the white page and the drawing on a fresh context of `surface`.
bool paintOn(cairo_surface_t* surface, const PDTRect<double>& page, double scale,
             const Painter& paint, std::string& error) {
  Context cr(cairo_create(surface));
  cairo_scale(cr.get(), scale, scale);
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  cairo_translate(cr.get(), -page.left, -page.top);
  paint(cr.get());
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_status(cr.get()));
    return false;
  }
  return true;
}

Surface imageSurface(const PDTRect<double>& page, double scale) {
  // Within the cap even when the scale's rounding would give one pixel more.
  const int width =
      static_cast<int>(std::clamp(std::ceil(pageWidth(page) * scale), 1.0, kMaxPixels));
  const int height =
      static_cast<int>(std::clamp(std::ceil(pageHeight(page) * scale), 1.0, kMaxPixels));
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

Surface vectorSurface(FileKind kind, FileWriter& writer, const PDTRect<double>& page) {
  if (kind == FileKind::kSvg) {
    Surface s(cairo_svg_surface_create_for_stream(&FileWriter::write, &writer, pageWidth(page),
                                                  pageHeight(page)));
    cairo_svg_surface_restrict_to_version(s.get(), CAIRO_SVG_VERSION_1_1);
    return s;
  }
  return Surface(cairo_pdf_surface_create_for_stream(&FileWriter::write, &writer, pageWidth(page),
                                                     pageHeight(page)));
}

bool failed(cairo_status_t status, std::string& error) {
  if (status == CAIRO_STATUS_SUCCESS) {
    return false;
  }
  error = cairo_status_to_string(status);
  return true;
}

// Paints the page onto a surface of the file's kind that writes to `writer`; false with cairo's
// reason when cairo refused.
bool paintThrough(FileKind kind, FileWriter& writer, const std::filesystem::path& file,
                  const PDTRect<double>& page, double pixelsPerUnit, const Painter& paint,
                  std::string& error) {
  if (kind == FileKind::kPng) {
    const double scale = fittingScale(page, pixelsPerUnit);
    Surface surface = imageSurface(page, scale);
    if (scale < wantedScale(pixelsPerUnit)) {
      kit::log("pdhost: a picture of " + pixelSize(page, wantedScale(pixelsPerUnit)) +
               " pixels is too large; " + file.filename().string() + " is drawn at " +
               std::to_string(cairo_image_surface_get_width(surface.get())) + " by " +
               std::to_string(cairo_image_surface_get_height(surface.get())));
    }
    return !failed(cairo_surface_status(surface.get()), error) &&
           paintOn(surface.get(), page, scale, paint, error) &&
           !failed(cairo_surface_write_to_png_stream(surface.get(), &FileWriter::write, &writer),
                   error);
  }
  Surface surface = vectorSurface(kind, writer, page);
  if (failed(cairo_surface_status(surface.get()), error) ||
      !paintOn(surface.get(), page, 1.0, paint, error)) {
    return false;
  }
  cairo_surface_finish(surface.get());
  return !failed(cairo_surface_status(surface.get()), error);
}

}  // namespace

bool paintToFile(FileKind kind, const std::filesystem::path& file, const PDTRect<double>& page,
                 double pixelsPerUnit, const Painter& paint, std::string& error) {
  FileWriter writer(file);
  if (writer.failed()) {
    return writer.close(error);
  }
  std::string cairoError;
  const bool painted = paintThrough(kind, writer, file, page, pixelsPerUnit, paint, cairoError);
  // The file's own failure says more than cairo's "error while writing to output stream".
  if (!writer.close(error)) {
    return false;
  }
  error = cairoError;
  return painted;
}

std::uint32_t Raster::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    return 0;
  }
  return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

Raster paintToRaster(const PDTRect<double>& page, double pixelsPerUnit, const Painter& paint) {
  const double scale = fittingScale(page, pixelsPerUnit);
  Surface surface = imageSurface(page, scale);
  std::string ignored;
  Raster raster;
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS ||
      !paintOn(surface.get(), page, scale, paint, ignored)) {
    return raster;
  }
  cairo_surface_flush(surface.get());
  raster.width = cairo_image_surface_get_width(surface.get());
  raster.height = cairo_image_surface_get_height(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  raster.pixels.reserve(static_cast<size_t>(raster.width) * static_cast<size_t>(raster.height));
  for (int y = 0; y < raster.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        data + static_cast<size_t>(y) * static_cast<size_t>(stride));
    for (int x = 0; x < raster.width; ++x) {
      // Premultiplied on the surface; the page is opaque, so alpha is 255 and nothing changes.
      raster.pixels.push_back(row[x]);
    }
  }
  return raster;
}

}  // namespace render

#if defined(__SANITIZE_ADDRESS__)
// Cairo keeps the font faces of the texts it drew in static caches, holding fontconfig patterns
// that the leak checker cannot trace back to them, so every program that draws a text would be
// reported at exit. This file is linked wherever the renderer paints, which is where they arise.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
