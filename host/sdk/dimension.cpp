// Dimension objects: the text angle and the making of a dimension.
#include "host/sdk/dimension.h"

#include <cmath>
#include <numbers>

namespace {

// Gap between the line and the text rectangle, in drawing units.
constexpr double kDimTextGap = 2.0;

}  // namespace

double GetDimTextAngle(unsigned flags, const PDTLine<double>& line) {
  if ((flags & kDimTextHorizontal) != 0) {
    return 0;
  }
  double angle = line.Angle();
  if (angle > std::numbers::pi / 2) {
    angle -= std::numbers::pi;
  } else if (angle <= -std::numbers::pi / 2) {
    angle += std::numbers::pi;
  }
  return angle;
}

PDObject PDMakeDimension(const PDTLine<double>& line, const PDUnitRecord& units, unsigned flags) {
  PDObject dim(kDimObj);
  dim.SetLine(line);
  dim.SetDimFlags(flags);
  PDText& text = dim.TextData();
  text.SetText(UnitsToString(units, line.Length()));
  text.SetTextStyle(PDTextStyleRecord(), -1);
  text.SetBounds(PDTRect<double>(0, 0, 1, 1), /*autoSize=*/true);
  text.RecalcBounds();
  // The text goes to the side of the line that is up when the line reads left to right, far
  // enough that its turned rectangle clears the line by the gap.
  const double lineAngle = GetDimTextAngle(0, line);
  const double textAngle = GetDimTextAngle(flags, line);
  const PDTRect<double> box = text.Bounds();
  const double across = lineAngle - textAngle;
  const double rise = box.Width() / 2 * std::abs(std::sin(across)) +
                      box.Height() / 2 * std::abs(std::cos(across)) + kDimTextGap;
  const PDTPoint<double> middle = line.first + (line.second - line.first) / 2.0;
  const PDTPoint<double> target(middle.v - rise * std::cos(lineAngle),
                                middle.h + rise * std::sin(lineAngle));
  const PDTPoint<double> shift = target - text.Bounds().MidPt();
  text.Offset(shift.h, shift.v);
  return dim;
}
