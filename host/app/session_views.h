// What save and dump show of a session: the drawing's picture, the preview, the guides.
#pragma once

#include <string>
#include <vector>

#include "host/render/picture.h"
#include "host/sdk/drawing_tool.h"

namespace pdhost {

class Session;

// The active drawing's picture; with `withPreview`, the current tool's last preview and its
// construction lines are drawn over it in the overlay colour. The page is the canvas when the
// script gave one.
render::Picture drawingPicture(Session& session, bool withPreview);

// The last preview list of the current tool (empty without a tool or a run).
PDObjectList lastPreview(Session& session);

// The construction lines of the current tool's last preview.
std::vector<PDConstructionLine> lastGuides(Session& session);

// One line per guide: "guide a=H,V b=H,V" (numbers as in the listing), each ending in a newline.
std::string guidesListing(const std::vector<PDConstructionLine>& guides);

// One line per labelled field of the running tool's numeric entry, in panel order:
// field N "LABEL" "VALUE" locked|unlocked (N from 1, the value as the field shows it); "no fields"
// outside a run or without numeric entry.
std::string fieldsListing(Session& session);

}  // namespace pdhost
