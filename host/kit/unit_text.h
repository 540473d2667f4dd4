// The unit types of unit-aware number fields, and the plain numbers that every unit type's text
// starts from.
#pragma once

#include <optional>
#include <string_view>

#include "host/kit/export.h"

namespace kit {

// The unit types of ValidatingTextField, as the panels pass them.
inline constexpr int kUnitTypeCount = 0;   // a plain number; integral values show no decimals
inline constexpr int kUnitTypeSlope = 1;   // the value is a percentage, shown with "%"
inline constexpr int kUnitTypeLength = 2;  // drawing units, shown in the record's system and scale
inline constexpr int kUnitTypeAngle = 3;   // radians, shown in degrees with "°"

// Counts, slopes and angles show at most this many decimals; lengths follow the record's
// precision.
inline constexpr int kUnitTextDecimals = 2;

// The text without the blanks (spaces, tabs, line ends) around it.
PD_API std::string_view trimBlanks(std::string_view text);

// The whole text, blanks around it allowed, as one finite decimal number; else nullopt.
PD_API std::optional<double> parsePlainNumber(std::string_view text);

}  // namespace kit
