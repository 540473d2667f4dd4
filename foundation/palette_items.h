// Building the palette items through which a plug-in registers its tools with the host.
#pragma once

#include <string_view>

#include "host/sdk/palette.h"

// Makes the palette item of one tool: the name looked up again in the plug-in's string table (a
// text that is no key stays as it is; so does every name before the host has given a bundle),
// the identifier from `uuid`, a copy of `attributes`, the icon `icon`.pdf of the plug-in's bundle
// when it has one (else no icon), and a new host drawing tool around `delegate`.
// Called by the entry functions once per tool, after gExternal is set. The item is the caller's
// (the palette keeps it); the drawing tool and the delegate live until the process ends.
PDToolPaletteItemRef CreatePDToolPaletteItemRef(std::string_view name, std::string_view uuid,
                                                PDToolType type, unsigned flags,
                                                PDToolAttr attributes, std::string_view icon,
                                                CPDDrawingToolDelegate* delegate);

// The same around an existing host drawing tool, whose bridge the item takes; none is created.
// A null tool leaves the item without a drawing tool.
PDToolPaletteItemRef CreatePDToolPaletteItemRef(std::string_view name, std::string_view uuid,
                                                PDToolType type, unsigned flags,
                                                PDToolAttr attributes, std::string_view icon,
                                                CPDDrawingToolBase* tool);
