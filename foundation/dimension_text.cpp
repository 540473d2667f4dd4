// Points beside a dimension's text.
#include "foundation/dimension_text.h"

#include "host/sdk/dimension.h"

namespace {

// How far beyond the text's edge the point lies, in drawing units.
constexpr double kBesideText = 5.0;

// side -1: the left edge, +1: the right edge.
PDTPoint<double> BesideText(const PDObject& dimension, int side) {
  const PDTRect<double> box = dimension.DimTextRect();
  const PDTPoint<double> middle = box.MidPt();
  const double h = side < 0 ? box.left - kBesideText : box.right + kBesideText;
  return PDTPoint<double>(middle.v, h)
      .Rotated(GetDimTextAngle(dimension.DimFlags(), dimension.Line()), middle);
}

}  // namespace

PDTPoint<double> DimTextMiddleLeft(const PDObject& dimension) {
  return BesideText(dimension, -1);
}

PDTPoint<double> DimTextMiddleRight(const PDObject& dimension) {
  return BesideText(dimension, +1);
}
