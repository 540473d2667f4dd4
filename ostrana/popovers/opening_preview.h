// The live preview of an opening in a 500 mm wall, fitted into a popover's view and drawn there.
#pragma once

#include <functional>

#include "host/kit/view.h"
#include "host/sdk/attributes.h"
#include "host/sdk/object.h"
#include "host/sdk/units.h"

class PDDB;

// The wall's thickness between the corners' two wall lines: 500 mm in points.
inline constexpr double kPreviewWallDepth = 1417.3228346456692;

// Fills the main group G, the centre-line group M and the splay group S for the corners; the
// splay builder may move p3 and p4.
using OpeningPreviewBuilder =
    std::function<void(PDDB* db, const PDUnitRecord& units, PDObject& G, PDObject& M, PDObject& S,
                       const PDAttributeRec& wall, const PDTPoint<double>& p1,
                       const PDTPoint<double>& p2, PDTPoint<double>& p3, PDTPoint<double>& p4)>;

// The preview's group for an opening `width` wide: built at real size, M and S appended, moved
// to the middle of `visible` and scaled about it so that it fills the rectangle less 20 points on
// each side in its tighter direction. An empty group when any number of it is not finite.
PDObject OpeningPreviewGroup(PDDB* db, double width, const kit::Rect& visible,
                             const OpeningPreviewBuilder& build);

// drawRect of a preview view: fills the dirty rectangle white and, with a drawing and a context
// that goes to the screen, draws the preview group there. Without a drawing nothing is drawn.
void DrawOpeningPreview(const kit::View& view, const kit::Rect& dirty, PDDB* db, double width,
                        const OpeningPreviewBuilder& build);
