// The click rules by which a Brevand tool delegate tells the host that it has all its input.
#pragma once

#include "brevand/tools/tool_traits.h"

class CPDDrawingTool;

// One-click: done once the primary button is up. Two-click: done at the second point of `tool`.
bool IsDoneBy(const CPDDrawingTool* tool, ClickKind clicks);
