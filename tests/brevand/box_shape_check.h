// Checks shared by the oval and half-arc tool tests: literal rectangles, where an anchored point
// of a turned box lies, and the rows of their tool tables.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "brevand/settings.h"
#include "host/kit/cursor.h"
#include "host/sdk/geometry.h"
#include "host/sdk/object.h"
#include "tests/brevand/base_lines.h"
#include "tests/brevand/tool_run.h"

namespace pdtest {

// A rectangle written top, left, bottom, right, as the tables read.
inline PDTRect<double> Box(double top, double left, double bottom, double right) {
  return PDTRect<double>(left, top, right, bottom);
}

inline void expectBoxNear(const PDTRect<double>& actual, const PDTRect<double>& expected,
                          const char* what) {
  EXPECT_NEAR(actual.top, expected.top, kTolerance) << what << ": " << actual;
  EXPECT_NEAR(actual.left, expected.left, kTolerance) << what << ": " << actual;
  EXPECT_NEAR(actual.bottom, expected.bottom, kTolerance) << what << ": " << actual;
  EXPECT_NEAR(actual.right, expected.right, kTolerance) << what << ": " << actual;
}

// The point of a turned shape that lies at fractions (fh, fv) of its unrotated box, measured from
// its left and top edges: the box's middle plus the offset from the middle, turned with the shape
// (clockwise on screen).
inline PDTPoint<double> PointOfTurnedBox(const PDObject& shape, double fh, double fv) {
  const PDTRect<double> box = shape.UnRtRect();
  const double dh = (fh - 0.5) * box.Width();
  const double dv = (fv - 0.5) * box.Height();
  const double c = std::cos(shape.Rotation());
  const double s = std::sin(shape.Rotation());
  const PDTPoint<double> mid = box.MidPt();
  return PDTPoint<double>(mid.v + dh * s + dv * c, mid.h + dh * c - dv * s);
}

template <class Delegate>
std::unique_ptr<CPDDrawingToolDelegate> create() {
  return std::make_unique<Delegate>();
}

// A row of a box-shaped tool table: the tool's number, its delegate, whether it is drawn with one
// drag, and the setter of its anchor code.
struct ShapeTool {
  int number;
  std::function<std::unique_ptr<CPDDrawingToolDelegate>()> make;
  bool oneClick;
  void (*setAnchor)(std::int8_t);
};

// The row of tool `number` in a tool table; a test that names a tool the table lacks is wrong.
inline const ShapeTool& FindShapeTool(const std::vector<ShapeTool>& table, int number) {
  for (const ShapeTool& tool : table) {
    if (tool.number == number) {
      return tool;
    }
  }
  throw std::out_of_range("no tool " + std::to_string(number) + " in the table");
}

// Runs `tool` with anchor `code` from p0 to p1 (a drag or two clicks, as the tool takes them)
// and returns its one committed shape, with the host's cursor reset so a code that sets none shows.
inline PDObject CommitShape(const ShapeTool& tool, std::int8_t code, const PDTPoint<double>& p0,
                            const PDTPoint<double>& p1, double scale) {
  tool.setAnchor(code);
  kit::setHostCursor(0);
  ToolRun run(tool.make(), scale);
  if (tool.oneClick) {
    run.drag(p0, p1);
  } else {
    run.twoClicks(p0, p1);
  }
  EXPECT_EQ(run.driver().committed().size(), 1u) << "tool " << tool.number << " code " << int(code);
  return run.driver().committed().empty() ? PDObject() : run.driver().committed()[0];
}

}  // namespace pdtest
