// Checks made on a property list's bytes before libplist parses them: libplist recurses once per
// level of nesting and aborts on some damage, so what it cannot take safely is refused first.
#pragma once

#include <cstdint>
#include <string_view>

namespace kit {

// Whether a binary property list can be handed to libplist: its object table can be walked, no
// string holds a NUL, references form no loop, containers nest at most `maxDepth` deep and the
// tree they spell out holds at most `maxNodes` values. Walks without recursion.
bool binaryPropertyListIsSafe(std::string_view bytes, int maxDepth, std::uint64_t maxNodes);

// Whether an XML property list is well-formed XML whose elements nest at most `maxDepth`
// containers deep. Walks without recursion.
bool xmlPropertyListIsSafe(std::string_view bytes, int maxDepth);

}  // namespace kit
