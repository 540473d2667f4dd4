// Scaling of drawings that keeps texts at their size, and refreshing objects' cached bounds.
#pragma once

#include "host/sdk/drawing.h"

// Scales every object by `factor` about `origin`, walking into groups and second containers;
// texts are not scaled but moved so that the middle of their bottom edge lands on (origin's
// vertical plus the vertical middle of their bounds scaled by `factor`, origin's horizontal).
// `flag` and `unusedFactor` only pass down to the children.
void ScalaOggettiEccettoTesti(PDDB* db, PDObject& object, bool flag, double factor,
                              double unusedFactor, const PDTPoint<double>& origin);

// Marks the object changed and asks for its bounds and extents, so that they are up to date;
// texts first bring their box to their text. The children of a group or second container are
// refreshed first, each then selected.
void CheckObjectBounds(PDObject& object);

// The union of the bounds of the list's visible objects; an empty rectangle for none. Every
// object of the stand-in's lists is visible.
PDTRect<double> ListObjBounds(const PDObjectList& list);
