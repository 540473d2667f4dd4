// UTF-8 text checks of the update check: validity, and trimming the platform's white space and
// line breaks at either end.
#pragma once

#include <string_view>

// Whether `text` is well-formed UTF-8 (no stray continuation bytes, overlong forms, surrogates or
// code points above U+10FFFF), as the platform requires before it makes a string of bytes.
bool IsValidUTF8(std::string_view text);

// Whether `codePoint` is white space or a line break as the platform's set counts them: tab, the
// line and page breaks U+000A-U+000D, U+0085, and every space separator, line separator and
// paragraph separator of Unicode.
bool IsSpaceOrLineBreak(char32_t codePoint);

// `text` without the white space and line breaks at its start (at its end, at both ends). Whole
// UTF-8 sequences are removed; a malformed sequence counts as text and stops the trimming there.
std::string_view TrimLeadingSpaces(std::string_view text);
std::string_view TrimTrailingSpaces(std::string_view text);
std::string_view TrimSpaces(std::string_view text);
