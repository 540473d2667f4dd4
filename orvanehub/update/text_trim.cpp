// UTF-8 validity and trimming of white space and line breaks, one code point at a time.
#include "orvanehub/update/text_trim.h"

#include <cstddef>
#include <optional>

namespace {

struct Decoded {
  char32_t codePoint;
  std::size_t length;
};

// The length a sequence announces in its lead byte; 0 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) {
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    return 4;
  }
  return 0;
}

// The well-formed code point at the start of `text`, or nothing.
std::optional<Decoded> DecodeFirst(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = SequenceLength(lead);
  if (length == 0 || length > text.size()) {
    return std::nullopt;
  }
  if (length == 1) {
    return Decoded{lead, 1};
  }
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return std::nullopt;
    }
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // The shortest form only, no surrogates, nothing past the last code point.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < kSmallest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) ||
      codePoint > 0x10FFFF) {
    return std::nullopt;
  }
  return Decoded{codePoint, length};
}

// The well-formed code point at the end of `text`, or nothing.
std::optional<Decoded> DecodeLast(std::string_view text) {
  // A code point takes at most four bytes: try each possible start from the nearest.
  for (std::size_t length = 1; length <= 4 && length <= text.size(); ++length) {
    const std::optional<Decoded> decoded = DecodeFirst(text.substr(text.size() - length));
    if (decoded && decoded->length == length) {
      return decoded;
    }
  }
  return std::nullopt;
}

}  // namespace

bool IsValidUTF8(std::string_view text) {
  while (!text.empty()) {
    const std::optional<Decoded> decoded = DecodeFirst(text);
    if (!decoded) {
      return false;
    }
    text.remove_prefix(decoded->length);
  }
  return true;
}

bool IsSpaceOrLineBreak(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string_view TrimLeadingSpaces(std::string_view text) {
  for (std::optional<Decoded> first = DecodeFirst(text);
       first && IsSpaceOrLineBreak(first->codePoint); first = DecodeFirst(text)) {
    text.remove_prefix(first->length);
  }
  return text;
}

std::string_view TrimTrailingSpaces(std::string_view text) {
  for (std::optional<Decoded> last = DecodeLast(text); last && IsSpaceOrLineBreak(last->codePoint);
       last = DecodeLast(text)) {
    text.remove_suffix(last->length);
  }
  return text;
}

std::string_view TrimSpaces(std::string_view text) {
  return TrimTrailingSpaces(TrimLeadingSpaces(text));
}
