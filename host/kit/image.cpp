// Images loaded from PDF or TIFF files: the file's kind checked, its size kept.
#include "host/kit/image.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace kit {
namespace {

// Cursor images and icons are a few kilobytes; anything past this is not an image of ours and
// is refused rather than read into memory.
constexpr std::uintmax_t kLargestImageFile = 64u * 1024u * 1024u;

std::optional<std::string> readSmallFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    return std::nullopt;
  }
  std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kLargestImageFile) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    return std::nullopt;
  }
  return bytes;
}

std::optional<ImageSize> measure(const std::string& bytes) {
  if (auto size = pdfPageSize(bytes)) {
    return size;
  }
  return tiffImageSize(bytes);
}

}  // namespace

Image::Image(ImageRepresentation first) {
  representations_.push_back(std::move(first));
}

std::optional<Image> Image::initWithContentsOfFile(const std::string& path) {
  auto bytes = readSmallFile(path);
  if (!bytes) {
    return std::nullopt;
  }
  auto size = measure(*bytes);
  if (!size) {
    return std::nullopt;
  }
  return Image(ImageRepresentation{path, *size});
}

std::string Image::name() const {
  return std::filesystem::path(path()).stem().string();
}

void Image::addRepresentation(ImageRepresentation representation) {
  representations_.push_back(std::move(representation));
}

}  // namespace kit
