// Script arguments that stand for host values: points "x y", colours RRGGBB (six hex digits;
// "#" would start a comment unless quoted) and the style words of the objects the host places
// itself.
#pragma once

#include "host/app/arguments.h"
#include "host/sdk/attributes.h"
#include "host/sdk/point.h"

namespace pdhost {

// The point written as the words i and i+1: x (h, rightward) then y (v, downward).
PDTPoint<double> pointArgument(const Arguments& args, size_t i);

// Reads style words from i on into `attributes`, in any order, each at most once:
//   width W             pen width in drawing units (0 or more)
//   pen RRGGBB|none     pen colour, or no pen
//   fill RRGGBB|white|none
// Throws ScriptError on anything else.
void styleArguments(const Arguments& args, size_t i, PDAttributeRec& attributes);

}  // namespace pdhost
