// The texts of unit-aware number fields: a value formatted by unit type, and what a user types
// read back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/sdk/units.h"

namespace kit {

// The unit types of ValidatingTextField, as the panels pass them.
inline constexpr int kUnitTypeCount = 0;   // a plain number; integral values show no decimals
inline constexpr int kUnitTypeSlope = 1;   // the value is a percentage, shown with "%"
inline constexpr int kUnitTypeLength = 2;  // drawing units, shown in the record's system and scale
inline constexpr int kUnitTypeAngle = 3;   // radians, shown in degrees with "°"

// Counts, slopes and angles show at most this many decimals; lengths follow the record's
// precision.
inline constexpr int kUnitTextDecimals = 2;

// An unknown unit type formats and parses as a plain count.
std::string formatUnitValue(double value, const PDUnitRecord& units, int unitType);
// nullopt when the text is not a value of that type, or not finite.
std::optional<double> parseUnitValue(std::string_view text, const PDUnitRecord& units,
                                     int unitType);

// The whole text, blanks around it allowed, as one finite decimal number; else nullopt.
std::optional<double> parsePlainNumber(std::string_view text);

}  // namespace kit
