// UTF-8 checking and repair for text that arrives from files and scripts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/kit/export.h"

namespace kit {

// Whether `text` is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing beyond U+10FFFF, no sequence cut short.
PD_API bool isValidUtf8(std::string_view text);

// `text` with every ill-formed sequence replaced by U+FFFD, one replacement per maximal ill-formed
// part as the platform's decoders do; well-formed text comes back unchanged.
PD_API std::string repairedUtf8(std::string_view text);

// The length in bytes of the longest prefix of `text` that holds at most `characters` characters
// and does not end inside a well-formed sequence.
PD_API std::size_t utf8PrefixLength(std::string_view text, std::size_t characters);

}  // namespace kit
