// The toolkit's number texts: fixed-notation formatting and the leading-number reader.
#include "host/kit/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kit {
namespace {

std::string_view trimLeft(std::string_view text) {
  // Only spaces and tabs are skipped. "\n7" reads 0, because from_chars does not skip a newline.
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  return text;
}

}  // namespace

std::string formatNumber(double value, int maxDecimals) {
  if (!std::isfinite(value)) {
    return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  }
  // Room for the largest double in fixed notation (309 digits) and the decimals asked for.
  char buffer[400];
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, maxDecimals);
  // If to_chars fails, to_string gives six decimals whatever maxDecimals is.
  std::string text = ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
  // Zeros are trimmed only after a point, so "100" keeps its zeros. 2.5 gives "2.500000", then
  // "2.5". 3.0 gives "3.", then "3".
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') {
      text.pop_back();
    }
    if (text.back() == '.') {
      text.pop_back();
    }
  }
  // -0.0000001 at six decimals gives "-0.000000", then "-0", then "0".
  if (text == "-0") {
    text = "0";
  }
  return text;
}

double WithinNumberRange(double value) {
  if (std::isinf(value)) {
    return std::copysign(std::numeric_limits<double>::max(), value);
  }
  return value;
}

double leadingNumber(std::string_view text) {
  text = trimLeft(text);
  // from_chars takes no leading '+', so one is stripped here; a second '+' makes the text read 0.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  double value = 0;
  // With fixed format no exponent is read: "1e5" reads 1. Any text after the number is ignored.
  auto [ptr, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  (void)ptr;
  // An out-of-range text reads 0 rather than an infinity, and so does any infinity or NaN that is
  // parsed.
  return ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

}  // namespace kit
