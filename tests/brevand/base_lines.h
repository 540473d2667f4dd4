// The base lines and unfolding the tool tests check against, and their default values.
#pragma once

#include <cmath>

#include "brevand/settings.h"
#include "host/sdk/geometry.h"
#include "tests/brevand/tool_run.h"

namespace pdtest {

// The default elevation base line's v: the height 0 of the elevation.
inline constexpr double kElevationV = 283.46456692913387;
inline constexpr double kOneMetre = 2834.6456692913384;

// The unfolding written out independently of the plug-in: the signed distance of p's foot along
// the plan base line, carried from the elevation base point (and `further` along it), raised at
// right angles to the elevation base line.
struct BaseLines {
  PDTPoint<double> plan;
  double planAngle;
  PDTPoint<double> elevation;
  double elevationAngle;

  // The signed distance of p's foot along the plan base line.
  double along(const PDTPoint<double>& p) const {
    return (p.h - plan.h) * std::cos(planAngle) + (p.v - plan.v) * std::sin(planAngle);
  }
  // The elevation point at distance s along the elevation base line and height above it.
  PDTPoint<double> at(double s, double height) const {
    const double c = std::cos(elevationAngle);
    const double n = std::sin(elevationAngle);
    // Along the elevation base line (c, n) in (h, v); up is that direction turned a quarter
    // anticlockwise on screen: (n, -c).
    return PDTPoint<double>(elevation.v + s * n - height * c, elevation.h + s * c + height * n);
  }
  PDTPoint<double> proj(const PDTPoint<double>& p, double height, double further = 0) const {
    return at(along(p) + further, height);
  }
  void store() const {
    SetPiantaBasePt(plan);
    SetPiantaBaseAngle(planAngle);
    SetProspettoBasePt(elevation);
    SetProspettoBaseAngle(elevationAngle);
  }
};

inline const BaseLines kDefaultBaseLines{PDTPoint<double>(141.73228346456693, 141.73228346456693),
                                         0.0, PDTPoint<double>(kElevationV, 141.73228346456693),
                                         0.0};

}  // namespace pdtest
