// The live preview of an opening in a 500 mm wall, fitted into a popover's view and drawn there.
#pragma once

#include "host/kit/view.h"
#include "host/sdk/object.h"

class OpeningKind;
class PDDB;

// The wall's thickness between the corners' two wall lines: 500 mm in points.
inline constexpr double kPreviewWallDepth = 1417.3228346456692;

// The preview's group for the kind's opening, as wide as its fixed width: the symbol in
// quadrant 0 and, around the corners the splay moved, the wall stubs (group G); the centre line
// with its label at the far end (M); the jambs in the tool's look at pen width 2 (S). Built at
// real size, M and S appended to G, moved to the middle of `visible` and scaled about it so that
// it fills the rectangle less 20 points on each side in its tighter direction. An empty group
// when any number of it is not finite.
PDObject OpeningPreviewGroup(PDDB* db, const OpeningKind& kind, const kit::Rect& visible);

// drawRect of a preview view: fills the dirty rectangle white and, with a drawing and a context
// that goes to the screen, draws the preview group there. Without a drawing nothing is drawn.
void DrawOpeningPreview(const kit::View& view, const kit::Rect& dirty, PDDB* db,
                        const OpeningKind& kind);
