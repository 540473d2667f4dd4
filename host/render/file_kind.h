// The kinds of picture file the renderer writes, told by their names without cairo.
#pragma once

#include <filesystem>
#include <optional>

namespace render {

enum class FileKind {
  kSvg,  // vector, page size in points
  kPng,  // raster at pixelsPerUnit
  kPdf,  // vector, page size in points
};

// The kind named by the file's extension (any case), or nothing.
std::optional<FileKind> fileKindOf(const std::filesystem::path& file);

}  // namespace render
