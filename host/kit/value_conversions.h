// The platform's readings of a property-list value as a boolean, integer, double or text, which
// the typed readers of the user defaults apply.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/kit/export.h"
#include "host/kit/value.h"

namespace kit {

// A boolean as itself; a number true when non-zero (NaN is false); a string true when, after
// leading white space, an optional sign and leading zeros, it starts with Y, y, T, t or a digit
// 1-9 ("YES", "true", "y", "1", "007"); anything else false.
PD_API bool boolValue(const Value& value);

// An integer as itself; a real truncated toward zero and saturated to the int64 range, NaN 0; a
// boolean 1 or 0; a string's leading decimal integer after white space and an optional sign,
// saturated ("  42abc" 42, "3.9" 3); anything else 0.
PD_API std::int64_t integerValue(const Value& value);

// A number as a double; a boolean 1.0 or 0.0; a string's leading decimal number after white space
// ("2.5e3", " -.5"; beyond the double range it gives an infinity); anything else 0.0.
PD_API double doubleValue(const Value& value);

// A string as itself; an integer or real as its shortest exact text ("7", "0.1"); a boolean "1" or
// "0"; anything else nullopt.
PD_API std::optional<std::string> stringValue(const Value& value);

}  // namespace kit
