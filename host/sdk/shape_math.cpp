// Points on ellipses and arcs, their bounds, and the flattening step count.
#include "host/sdk/shape_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/sdk/tolerances.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The point at arc angle `angle` on the ellipse in the normalised `r`, turned by `rotation`
// about its middle; `turn` is PDCosSinOf(rotation), taken once by callers that ask for many.
PDTPoint<double> EllipsePoint(const PDTRect<double>& r, double rotation, const PDCosSin& turn,
                              double angle) {
  const PDTPoint<double> c = r.MidPt();
  // Line angle = arc angle - pi/2: twelve o'clock is straight up, v growing downward.
  const PDCosSin cs = PDCosSinOf(angle - std::numbers::pi / 2);
  PDTPoint<double> p(c.v + r.Height() / 2 * cs.sin, c.h + r.Width() / 2 * cs.cos);
  return rotation != 0 ? p.RotateBy(turn, c) : p;
}

}  // namespace

PDTPoint<double> PDEllipsePoint(const PDTRect<double>& rect, double rotation, double angle) {
  const PDCosSin turn = rotation != 0 ? PDCosSinOf(rotation) : PDCosSin{1.0, 0.0};
  return EllipsePoint(PDNormalized(rect), rotation, turn, angle);
}

bool PDAngleInSweep(double angle, double start, double sweep) {
  if (std::abs(sweep) >= kTwoPi) {
    return true;
  }
  const double from = sweep >= 0 ? start : start + sweep;
  double t = std::fmod(angle - from, kTwoPi);
  if (t < 0) {
    t += kTwoPi;
  }
  return t <= std::abs(sweep) + kSweepEndSlack;
}

PDTRect<double> PDArcBounds(const PDTRect<double>& rect, double rotation, double start,
                            double sweep) {
  const PDTRect<double> r = PDNormalized(rect);
  const double rh = r.Width() / 2;
  const double rv = r.Height() / 2;
  const PDCosSin rot = PDCosSinOf(rotation);
  // Line angles where the turned ellipse's h or v is extreme, as arc angles (+pi/2).
  const double hExtreme = std::atan2(-rv * rot.sin, rh * rot.cos) + std::numbers::pi / 2;
  const double vExtreme = std::atan2(rv * rot.cos, rh * rot.sin) + std::numbers::pi / 2;
  const bool whole = std::abs(sweep) >= kTwoPi;
  PDTRect<double> bounds;
  bool first = true;
  auto take = [&](double angle) {
    const PDTPoint<double> p = EllipsePoint(PDNormalized(r), rotation, rot, angle);
    if (first) {
      bounds = PDTRect<double>(p, p);
      first = false;
    } else {
      bounds.Include(p);
    }
  };
  if (!whole) {
    take(start);
    take(start + sweep);
  }
  for (double a : {hExtreme, hExtreme + std::numbers::pi, vExtreme, vExtreme + std::numbers::pi}) {
    if (PDAngleInSweep(a, start, sweep)) {
      take(a);
    }
  }
  return bounds;
}

int PDArcSegments(double radius, double sweep, double tolerance) {
  constexpr int kMaxPerTurn = 4096;
  const double turns = std::min(std::abs(sweep) / kTwoPi, 1.0);
  const int most = std::max(1, static_cast<int>(std::ceil(kMaxPerTurn * turns)));
  if (!(radius > 0) || !(tolerance > 0) || !std::isfinite(radius) || sweep == 0) {
    return std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2))), 1,
                      most);
  }
  const double step =
      tolerance >= radius ? std::numbers::pi / 2 : 2 * std::acos(1 - tolerance / radius);
  const double n = std::ceil(std::abs(sweep) / std::min(step, std::numbers::pi / 2));
  return std::clamp(static_cast<int>(std::min(n, double(most))), 1, most);
}

std::vector<PDTPoint<double>> PDArcPoints(const PDTRect<double>& rect, double rotation,
                                          double start, double sweep, int segments) {
  std::vector<PDTPoint<double>> points;
  points.reserve(static_cast<size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    points.push_back(PDEllipsePoint(rect, rotation, start + sweep * i / segments));
  }
  return points;
}
