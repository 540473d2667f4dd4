// Quoting text for what pdhost prints: escaped so that a reader sees every byte, and shortened
// where it comes from a script and may be of any length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pdhost {

// How many characters of offending input an error message quotes.
inline constexpr std::size_t kQuotedInputCharacters = 200;

// `text` in double quotes with \", \\, \n and \t escaped and other control bytes as \xNN.
std::string quotedText(std::string_view text);

// The same for input quoted in an error message: at most kQuotedInputCharacters characters, then
// "..." inside the quotes when there was more; ill-formed UTF-8 shows as U+FFFD.
std::string quotedInput(std::string_view text);

// `message` with its control bytes escaped as \xNN (\n and \t as such) and cut to `characters`
// characters, for a message built from parts that may hold raw input.
std::string printableMessage(std::string_view message, std::size_t characters);

}  // namespace pdhost
