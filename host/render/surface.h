// The kinds of file the renderer writes (SVG, PNG, PDF) and the in-memory raster, each a cairo
// surface whose user space is the drawing's page.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/render/file_kind.h"
#include "host/sdk/rect.h"

namespace render {

using Painter = std::function<void(cairo_t*)>;

// Opens a surface of the file's kind as big as `page`, paints it white, calls `paint` with the
// drawing's coordinates in user space, and writes the file. False, with the reason in `error`,
// when cairo or the file system refused.
bool paintToFile(FileKind kind, const std::filesystem::path& file, const PDTRect<double>& page,
                 double pixelsPerUnit, const Painter& paint, std::string& error);

// An image in memory: 8-bit RGBA pixels, row by row from the top.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, not premultiplied

  // The pixel at column x, row y; transparent black outside the image.
  std::uint32_t at(int x, int y) const;
};

// Paints like paintToFile into memory.
Raster paintToRaster(const PDTRect<double>& page, double pixelsPerUnit, const Painter& paint);

}  // namespace render
