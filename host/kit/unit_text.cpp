// Formatting and parsing of unit-aware number fields by unit type.
#include "host/kit/unit_text.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "host/kit/number_text.h"

namespace kit {
namespace {

constexpr std::string_view kDegreeSign = "\u00B0";

std::string_view trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The text without `suffix` at its end (blanks before the suffix dropped too); unchanged when it
// does not end so.
std::string_view withoutSuffix(std::string_view text, std::string_view suffix) {
  text = trim(text);
  if (text.ends_with(suffix)) {
    text.remove_suffix(suffix.size());
  }
  return text;
}

std::optional<double> parseAngle(std::string_view text) {
  std::string_view number = withoutSuffix(text, kDegreeSign);
  if (number.size() == trim(text).size()) {
    number = withoutSuffix(text, "deg");
  }
  std::optional<double> degrees = parsePlainNumber(number);
  if (!degrees) {
    return std::nullopt;
  }
  return *degrees * std::numbers::pi / 180.0;
}

}  // namespace

std::optional<double> parsePlainNumber(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::string formatUnitValue(double value, const PDUnitRecord& units, int unitType) {
  switch (unitType) {
    case kUnitTypeSlope:
      return formatNumber(value, kUnitTextDecimals) + "%";
    case kUnitTypeLength:
      return UnitsToString(units, value);
    case kUnitTypeAngle:
      return formatNumber(value * 180.0 / std::numbers::pi, kUnitTextDecimals) +
             std::string(kDegreeSign);
    default:
      return formatNumber(value, kUnitTextDecimals);
  }
}

std::optional<double> parseUnitValue(std::string_view text, const PDUnitRecord& units,
                                     int unitType) {
  switch (unitType) {
    case kUnitTypeSlope:
      return parsePlainNumber(withoutSuffix(text, "%"));
    case kUnitTypeLength: {
      std::optional<double> length = StringToUnits(units, trim(text));
      if (length && !std::isfinite(*length)) {
        return std::nullopt;
      }
      return length;
    }
    case kUnitTypeAngle:
      return parseAngle(text);
    default:
      return parsePlainNumber(text);
  }
}

}  // namespace kit
