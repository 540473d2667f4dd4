// The texts of unit-aware number fields: a value formatted by unit type in a unit record, and
// what a user types read back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/kit/export.h"
#include "host/kit/unit_text.h"
#include "host/sdk/units.h"

namespace kit {

// An unknown unit type formats and parses as a plain count. Every finite value gives a finite
// text, in full fixed notation however large; one whose shown number would pass the largest double
// (a huge angle in degrees, a huge length at a large scale) shows that largest number of its sign.
PD_API std::string formatUnitValue(double value, const PDUnitRecord& units, int unitType);
// nullopt when the text is not a value of that type, or not finite.
PD_API std::optional<double> parseUnitValue(std::string_view text, const PDUnitRecord& units,
                                            int unitType);

}  // namespace kit
