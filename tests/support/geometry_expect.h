// Point and rectangle comparisons within a tolerance, for the tests of geometry.
#pragma once

#include <gtest/gtest.h>

#include "host/sdk/point.h"
#include "host/sdk/rect.h"

namespace pdtest {

// Far below anything a drawing shows, far above the rounding of a few chained operations.
inline constexpr double kGeometryTolerance = 1e-9;

inline void ExpectNear(const PDTPoint<double>& actual, const PDTPoint<double>& expected,
                       double tolerance = kGeometryTolerance) {
  EXPECT_NEAR(actual.v, expected.v, tolerance) << "v of " << actual;
  EXPECT_NEAR(actual.h, expected.h, tolerance) << "h of " << actual;
}

inline void ExpectNear(const PDTRect<double>& actual, const PDTRect<double>& expected,
                       double tolerance = kGeometryTolerance) {
  EXPECT_NEAR(actual.top, expected.top, tolerance) << "top of " << actual;
  EXPECT_NEAR(actual.left, expected.left, tolerance) << "left of " << actual;
  EXPECT_NEAR(actual.bottom, expected.bottom, tolerance) << "bottom of " << actual;
  EXPECT_NEAR(actual.right, expected.right, tolerance) << "right of " << actual;
}

}  // namespace pdtest
