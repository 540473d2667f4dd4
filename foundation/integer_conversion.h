// Conversions of doubles to the fixed-width integers that settings and controls store.
#pragma once

#include <cstdint>

// A double truncated toward zero to a 32-bit signed integer, saturated at the type's limits;
// NaN gives 0. A plain cast of such values is undefined behaviour, and settings read from a
// user-editable store or typed into a field can hold any of them.
std::int32_t TruncateToInt32(double value);

// The low eight bits of TruncateToInt32(value) read as a signed count (-128 to 127), the form in
// which small counts and anchor codes are kept (200 gives -56).
std::int8_t TruncateToInt8Bits(double value);

// The low sixteen bits of TruncateToInt32(value) read as a signed value.
std::int16_t TruncateToInt16Bits(double value);
