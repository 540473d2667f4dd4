// UTF-8 decoding by the well-formed byte sequences table: one step per character or per
// ill-formed part.
#include "host/kit/utf8.h"

#include <cstdint>

namespace kit {
namespace {

// The length of the well-formed sequence at `at`, or, negated, the length of the ill-formed part
// that one replacement character stands for (at least 1).
int sequenceAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  if (lead < 0x80) {
    return 1;
  }
  int length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
    high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;   // no overlong forms
    high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing beyond U+10FFFF
  } else {
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = at + static_cast<std::size_t>(i);
    if (next >= text.size()) {
      return -i;
    }
    const auto byte = static_cast<std::uint8_t>(text[next]);
    const bool fits = i == 1 ? byte >= low && byte <= high : byte >= 0x80 && byte <= 0xBF;
    if (!fits) {
      return -i;
    }
  }
  return length;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const int step = sequenceAt(text, at);
    if (step < 0) {
      return false;
    }
    at += static_cast<std::size_t>(step);
  }
  return true;
}

std::string repairedUtf8(std::string_view text) {
  if (isValidUtf8(text)) {
    return std::string(text);
  }
  std::string repaired;
  repaired.reserve(text.size() + 8);
  for (std::size_t at = 0; at < text.size();) {
    const int step = sequenceAt(text, at);
    if (step > 0) {
      repaired.append(text.substr(at, static_cast<std::size_t>(step)));
      at += static_cast<std::size_t>(step);
    } else {
      repaired += "\xEF\xBF\xBD";
      at += static_cast<std::size_t>(-step);
    }
  }
  return repaired;
}

std::size_t utf8PrefixLength(std::string_view text, std::size_t characters) {
  std::size_t at = 0;
  for (std::size_t n = 0; n < characters && at < text.size(); ++n) {
    const int step = sequenceAt(text, at);
    at += static_cast<std::size_t>(step > 0 ? step : -step);
  }
  return at;
}

}  // namespace kit
