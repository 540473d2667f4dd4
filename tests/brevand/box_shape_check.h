// Checks shared by the oval and half-arc tool tests: the default elevation height, literal
// rectangles, the base lines written out independently, and where an anchored point of a turned
// box lies.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "brevand/settings.h"
#include "host/sdk/geometry.h"
#include "host/sdk/object.h"
#include "tests/brevand/tool_run.h"

namespace pdtest {

// The default elevation base line's v: the height 0 of the elevation.
inline constexpr double kElevationV = 283.46456692913387;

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

// The two base lines, and the unfolding of a plan point written out from them: the signed
// distance of its foot along the plan base line, carried from the elevation base point and
// raised at right angles to the elevation base line.
struct BaseLines {
  PDTPoint<double> plan;
  double planAngle;
  PDTPoint<double> elevation;
  double elevationAngle;

  PDTPoint<double> proj(const PDTPoint<double>& p, double height) const {
    const double s = (p.h - plan.h) * std::cos(planAngle) + (p.v - plan.v) * std::sin(planAngle);
    const double c = std::cos(elevationAngle);
    const double n = std::sin(elevationAngle);
    return PDTPoint<double>(elevation.v + s * n - height * c, elevation.h + s * c + height * n);
  }
  void store() const {
    SetPiantaBasePt(plan);
    SetPiantaBaseAngle(planAngle);
    SetProspettoBasePt(elevation);
    SetProspettoBaseAngle(elevationAngle);
  }
};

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

}  // namespace pdtest
