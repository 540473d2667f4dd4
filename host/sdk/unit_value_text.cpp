// Formatting and parsing of unit-aware number fields by unit type.
#include "host/sdk/unit_value_text.h"

#include <cmath>
#include <numbers>

#include "host/kit/number_text.h"

namespace kit {
namespace {

// The degree sign is a UTF-8 string, and suffixes are matched byte for byte.
constexpr std::string_view kDegreeSign = "\u00B0";

// The text without `suffix` at its end (blanks before the suffix dropped too); unchanged when it
// does not end so.
std::string_view withoutSuffix(std::string_view text, std::string_view suffix) {
  text = trimBlanks(text);
  if (text.ends_with(suffix)) {
    text.remove_suffix(suffix.size());
  }
  return text;
}

std::optional<double> parseAngle(std::string_view text) {
  std::string_view number = withoutSuffix(text, kDegreeSign);
  // An unchanged length means no degree sign was removed, so "deg" is tried next. A bare number is
  // taken as degrees: "90°" gives π/2, about 1.5708.
  if (number.size() == trimBlanks(text).size()) {
    number = withoutSuffix(text, "deg");
  }
  std::optional<double> degrees = parsePlainNumber(number);
  if (!degrees) {
    return std::nullopt;
  }
  return *degrees * std::numbers::pi / 180.0;
}

}  // namespace

std::string formatUnitValue(double value, const PDUnitRecord& units, int unitType) {
  switch (unitType) {
    case kUnitTypeSlope:
      // A slope is shown as the value as it stands followed by "%", with no scaling.
      return formatNumber(value, kUnitTextDecimals) + "%";
    case kUnitTypeLength:
      return UnitsToString(units, value);
    case kUnitTypeAngle: {
      // The value is in radians and is shown in degrees. Only finite results go through
      // WithinNumberRange.
      const double degrees = value * 180.0 / std::numbers::pi;
      return formatNumber(std::isfinite(value) ? WithinNumberRange(degrees) : degrees,
                          kUnitTextDecimals) +
             std::string(kDegreeSign);
    }
    default:
      return formatNumber(value, kUnitTextDecimals);
  }
}

std::optional<double> parseUnitValue(std::string_view text, const PDUnitRecord& units,
                                     int unitType) {
  switch (unitType) {
    case kUnitTypeSlope:
      // Parsing mirrors formatUnitValue for each unit type, so formatted text reads back. A slope
      // drops its "%".
      return parsePlainNumber(withoutSuffix(text, "%"));
    case kUnitTypeLength: {
      std::optional<double> length = StringToUnits(units, trimBlanks(text));
      // A length that converts to an infinity or NaN is treated as no value.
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
