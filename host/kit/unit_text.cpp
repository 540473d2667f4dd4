// Plain numbers as a user types them into a number field.
#include "host/kit/unit_text.h"

#include <charconv>
#include <cmath>

namespace kit {

// Only space, tab, newline and carriage return are blanks; any other whitespace stays in the text
// and makes parsing fail.
std::string_view trimBlanks(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

std::optional<double> parsePlainNumber(std::string_view text) {
  text = trimBlanks(text);
  // from_chars reads a minus sign but not a plus, so one leading plus is dropped here: " +2.5 "
  // gives 2.5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  double value = 0;
  const char* end = text.data() + text.size();
  // The fixed format reads no exponent, so "1e3" stops at 'e' and fails the end check; an empty or
  // "+"-only text fails the empty check.
  auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace kit
