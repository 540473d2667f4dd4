// Draws a picture of drawing objects to an SVG, PNG or PDF file, or to a raster in memory.
#pragma once

#include <filesystem>
#include <string>

#include "host/render/picture.h"
#include "host/render/surface.h"

namespace render {

// Writes the picture to `file`, its kind chosen by the extension (.svg, .png, .pdf); a PNG has
// `pixelsPerUnit` pixels per drawing unit. False, with the reason in `error`, for another
// extension or when the file cannot be written.
bool renderToFile(const Picture& picture, const std::filesystem::path& file, std::string& error,
                  double pixelsPerUnit = 1.0);

// The picture as pixels: its page at `pixelsPerUnit`.
Raster renderToRaster(const Picture& picture, double pixelsPerUnit = 1.0);

}  // namespace render
