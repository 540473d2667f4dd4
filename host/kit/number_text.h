// Numbers as the toolkit writes them into text and reads them back out of it.
#pragma once

#include <string>
#include <string_view>

#include "host/kit/export.h"

namespace kit {

// Fixed notation with up to `maxDecimals` decimals, trailing zeros and a bare point dropped,
// never "-0"; "nan", "inf" and "-inf" for what is not finite. Exact for any finite double.
PD_API std::string formatNumber(double value, int maxDecimals = 6);

// The value, or the largest finite number of its sign when it is an infinity: a text of a finite
// value whose conversion overflowed (a huge length at a large scale, a huge angle in degrees)
// shows the end of the number range rather than "inf". NaN stays NaN.
PD_API double WithinNumberRange(double value);

// The leading number of a text, as the toolkit's numeric readers take it ("7.9 cm" reads 7.9,
// "abc" reads 0).
PD_API double leadingNumber(std::string_view text);

}  // namespace kit
