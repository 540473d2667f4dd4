// Typed readings of property-list values, as the platform's number and string classes give them.
#include "host/kit/value_conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace kit {
namespace {

constexpr std::int64_t kMaxInt = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinInt = std::numeric_limits<std::int64_t>::min();

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view skipSpace(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) {
    text.remove_prefix(1);
  }
  return text;
}

// Removes a leading sign and tells whether it was a minus.
bool takeSign(std::string_view& text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
  }
  return false;
}

// After spaces, one sign and leading zeros, the result is true only when the next character is Y,
// y, T, t or a digit 1 to 9. So "  +007" and "yes" are true, while "0", "", "no" and "-0" are
// false.
bool stringBool(std::string_view text) {
  text = skipSpace(text);
  takeSign(text);
  while (!text.empty() && text.front() == '0') {
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return false;
  }
  const char c = text.front();
  return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

std::int64_t truncateReal(double d) {
  // NaN reads as 0. In-range reals truncate toward zero through the cast, so -2.7 gives -2.
  // Infinities meet the saturating tests below.
  if (std::isnan(d)) {
    return 0;
  }
  // 2^63 is exactly representable; anything at or beyond it saturates.
  if (d >= 9223372036854775808.0) {
    return kMaxInt;
  }
  if (d <= -9223372036854775808.0) {
    return kMinInt;
  }
  return static_cast<std::int64_t>(d);
}

std::int64_t stringInteger(std::string_view text) {
  text = skipSpace(text);
  const bool negative = takeSign(text);
  std::int64_t result = 0;
  for (char c : text) {
    if (!isDigit(c)) {
      break;
    }
    const int digit = c - '0';
    // Accumulate on the negative side, which holds one more value than the positive.
    if (result < (kMinInt + digit) / 10) {
      return negative ? kMinInt : kMaxInt;
    }
    result = result * 10 - digit;
  }
  if (negative) {
    return result;
  }
  // Only positive text of exactly 9223372036854775808 accumulates to kMinInt here; larger values
  // saturated above. That value cannot be negated, so it reads as kMaxInt.
  return result == kMinInt ? kMaxInt : -result;
}

// The length of the decimal number at the start of `text` ([digits][.digits][e[sign]digits]),
// zero when there is none.
std::size_t decimalLength(std::string_view text) {
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) {
    ++i;
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) {
      ++i;
      ++digits;
    }
  }
  // With no digit on either side of the point, there is no number: "." and "e5" give 0, while ".5"
  // gives 2.
  if (digits == 0) {
    return 0;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      ++j;
    }
    // An exponent is taken only with at least one digit, so "1e" and "1e+" give 1, while "1.5e3x"
    // gives 5.
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) {
        ++j;
      }
      i = j;
    }
  }
  return i;
}

// Whether a decimal number that did not fit a double was too large (rather than too small).
bool overflowsUpward(std::string_view number) {
  long exponent = 0;
  const std::size_t e = number.find_first_of("eE");
  if (e != std::string_view::npos) {
    // `number` comes from decimalLength, so any e is followed by digits, possibly signed, and
    // number[e + 1] is in range. from_chars takes a '-' but not a '+', hence the plus is skipped.
    std::from_chars(number.data() + e + 1 + (number[e + 1] == '+'), number.data() + number.size(),
                    exponent);
  }
  const std::string_view mantissa = number.substr(0, e);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t firstNonZero = mantissa.find_first_of("123456789");
  if (firstNonZero == std::string_view::npos) {
    return false;
  }
  // This is the decimal position of the first nonzero digit. "123.4e308" has magnitude 3 plus
  // exponent 308, giving 311 > 0, so it is upward. "0.0001e-400" has -4 + 1 = -3 plus -400, giving
  // -403, so it is downward.
  const long magnitude = firstNonZero < point ? static_cast<long>(point - firstNonZero)
                                              : -static_cast<long>(firstNonZero - point) + 1;
  return magnitude + exponent > 0;
}

double stringDouble(std::string_view text) {
  text = skipSpace(text);
  const bool negative = takeSign(text);
  // The sign was already taken off, so from_chars sees only digits. Text such as "inf" or "nan"
  // has no decimal length and reads as 0.0; " -1.5e2kg" reads as -150.
  const std::string_view number = text.substr(0, decimalLength(text));
  if (number.empty()) {
    return 0.0;
  }
  double result = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // A value too large becomes infinity and one too small becomes 0.0. The sign is applied
    // afterwards, so "-1e-999" gives -0.0.
    result = overflowsUpward(number) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -result : result;
}

std::string realText(double d) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
  return std::string(buffer, result.ptr);
}

}  // namespace

bool boolValue(const Value& value) {
  switch (value.type()) {
    case Value::Type::Boolean:
      return *value.boolean();
    case Value::Type::Integer:
      return *value.integer() != 0;
    case Value::Type::Real: {
      const double d = *value.number();
      // NaN reads as false, as does a Real of zero.
      return d != 0.0 && !std::isnan(d);
    }
    case Value::Type::String:
      return stringBool(*value.string());
    default:
      return false;
  }
}

std::int64_t integerValue(const Value& value) {
  switch (value.type()) {
    case Value::Type::Boolean:
      return *value.boolean() ? 1 : 0;
    case Value::Type::Integer:
      return *value.integer();
    case Value::Type::Real:
      return truncateReal(*value.number());
    case Value::Type::String:
      return stringInteger(*value.string());
    default:
      return 0;
  }
}

double doubleValue(const Value& value) {
  switch (value.type()) {
    case Value::Type::Boolean:
      return *value.boolean() ? 1.0 : 0.0;
    case Value::Type::Integer:
    case Value::Type::Real:
      return *value.number();
    case Value::Type::String:
      return stringDouble(*value.string());
    default:
      return 0.0;
  }
}

std::optional<std::string> stringValue(const Value& value) {
  switch (value.type()) {
    case Value::Type::Boolean:
      // Booleans render as "1" and "0", and reals use the shortest round-trip text. Dates, data,
      // containers and null give nullopt.
      return std::string(*value.boolean() ? "1" : "0");
    case Value::Type::Integer:
      return std::to_string(*value.integer());
    case Value::Type::Real:
      return realText(*value.number());
    case Value::Type::String:
      return *value.string();
    default:
      return std::nullopt;
  }
}

}  // namespace kit
