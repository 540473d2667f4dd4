// The small scans that check an image file's kind and read its size: PDF page box, TIFF header.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "host/kit/image.h"

namespace kit {
namespace {

// A writer puts "%%EOF" last, but may follow it with a line end or padding; a file cut short
// loses it, which is how a damaged download or copy shows.
constexpr std::size_t kEndMarkWindow = 1024;

bool isPdfSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

std::size_t skipSpace(const std::string& s, std::size_t at) {
  while (at < s.size() && isPdfSpace(s[at])) {
    ++at;
  }
  return at;
}

// Reads one PDF number at `at` (integer or real, optional sign, no exponent) and moves past it.
std::optional<double> readNumber(const std::string& s, std::size_t& at) {
  at = skipSpace(s, at);
  if (at < s.size() && s[at] == '+') {
    ++at;
  }
  double value = 0.0;
  const char* first = s.data() + at;
  const char* last = s.data() + s.size();
  auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
  if (error != std::errc() || !std::isfinite(value)) {
    return std::nullopt;
  }
  at += static_cast<std::size_t>(end - first);
  return value;
}

bool endsWithEofMark(const std::string& bytes) {
  std::size_t from = bytes.size() > kEndMarkWindow ? bytes.size() - kEndMarkWindow : 0;
  return bytes.find("%%EOF", from) != std::string::npos;
}

// Reads an unsigned integer of `width` bytes at `at` in the file's byte order.
std::optional<std::uint32_t> readUnsigned(const std::string& s, std::size_t at, int width,
                                          bool bigEndian) {
  if (at > s.size() || s.size() - at < static_cast<std::size_t>(width)) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i) {
    int index = bigEndian ? i : width - 1 - i;
    value = (value << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(index)]);
  }
  return value;
}

constexpr std::uint16_t kTiffImageWidth = 256;
constexpr std::uint16_t kTiffImageLength = 257;
constexpr std::uint16_t kTiffShort = 3;
constexpr std::uint16_t kTiffLong = 4;
constexpr std::size_t kTiffEntrySize = 12;

}  // namespace

std::optional<ImageSize> pdfPageSize(const std::string& bytes) {
  if (bytes.rfind("%PDF-", 0) != 0 || !endsWithEofMark(bytes)) {
    return std::nullopt;
  }
  // The first page box in file order: the first page's own, or the one its page tree passes
  // down. Object streams are not opened; the files this platform reads do not use them.
  std::size_t at = bytes.find("/MediaBox");
  if (at == std::string::npos) {
    return std::nullopt;
  }
  at = skipSpace(bytes, at + std::strlen("/MediaBox"));
  if (at >= bytes.size() || bytes[at] != '[') {
    return std::nullopt;
  }
  ++at;
  double box[4];
  for (double& value : box) {
    auto number = readNumber(bytes, at);
    if (!number) {
      return std::nullopt;
    }
    value = *number;
  }
  at = skipSpace(bytes, at);
  if (at >= bytes.size() || bytes[at] != ']') {
    return std::nullopt;
  }
  // The box may name its corners in either order.
  ImageSize size{std::fabs(box[2] - box[0]), std::fabs(box[3] - box[1])};
  if (size.width <= 0.0 || size.height <= 0.0) {
    return std::nullopt;
  }
  return size;
}

std::optional<ImageSize> tiffImageSize(const std::string& bytes) {
  bool bigEndian = false;
  if (bytes.rfind(std::string("II*\0", 4), 0) == 0) {
    bigEndian = false;
  } else if (bytes.rfind(std::string("MM\0*", 4), 0) == 0) {
    bigEndian = true;
  } else {
    return std::nullopt;
  }
  auto directory = readUnsigned(bytes, 4, 4, bigEndian);
  if (!directory) {
    return std::nullopt;
  }
  auto count = readUnsigned(bytes, *directory, 2, bigEndian);
  if (!count) {
    return std::nullopt;
  }
  std::optional<std::uint32_t> width;
  std::optional<std::uint32_t> height;
  for (std::uint32_t i = 0; i < *count; ++i) {
    std::size_t entry = *directory + 2 + i * kTiffEntrySize;
    auto tag = readUnsigned(bytes, entry, 2, bigEndian);
    auto type = readUnsigned(bytes, entry + 2, 2, bigEndian);
    if (!tag || !type) {
      return std::nullopt;
    }
    if (*tag != kTiffImageWidth && *tag != kTiffImageLength) {
      continue;
    }
    // A value that fits in four bytes sits in the entry itself, left-justified.
    int valueWidth = *type == kTiffShort ? 2 : (*type == kTiffLong ? 4 : 0);
    if (valueWidth == 0) {
      return std::nullopt;
    }
    auto value = readUnsigned(bytes, entry + 8, valueWidth, bigEndian);
    (*tag == kTiffImageWidth ? width : height) = value;
  }
  if (!width || !height || *width == 0 || *height == 0) {
    return std::nullopt;
  }
  return ImageSize{static_cast<double>(*width), static_cast<double>(*height)};
}

}  // namespace kit
