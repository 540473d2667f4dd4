// The plan-to-elevation unfolding over the stored plan and elevation base lines.
#include "brevand/projection.h"

#include <cmath>
#include <numbers>

#include "brevand/settings.h"

namespace {

// The foot of p on the plan base line through b at `angle`.
PDTPoint<double> footOnBaseLine(const PDTPoint<double>& b, double angle,
                                const PDTPoint<double>& p) {
  PDTPoint<double> d = b;
  d.Offset(kBaseLineStep, 0).Rotate(angle, b);
  // A horizontal base line keeps p's column exactly, free of the perpendicular's rounding.
  if (std::abs(b.v - d.v) < kBaseLineTolerance) {
    return {b.v, p.h};
  }
  return PDTLine<double>(b, d).PerpendicularPt(p);
}

// Whether the direction from the base point to the foot runs against the base line. The angles
// are compared within one turn: a leftward line reports +pi while the stored angle may be
// -pi + 1e-9, and comparing them as they come would mirror every point ahead of the base point.
bool runsBackward(double footAngle, double baseAngle) {
  const double turn = std::remainder(footAngle - baseAngle, 2 * std::numbers::pi);
  return std::abs(turn) > std::numbers::pi / 2;
}

}  // namespace

PDTPoint<double> PuntoSuLineaBase(PDTPoint<double> p) {
  return footOnBaseLine(GetPiantaBasePt(), GetPiantaBaseAngle(), p);
}

PDTLine<double> GetReferenceLine(PDTPoint<double> p) {
  return PDTLine<double>(p, PuntoSuLineaBase(p));
}

PDTPoint<double> GetPtOnProspetto(PDDB* /*db*/, PDTPoint<double> p, double height, double along) {
  // Each base setting is read once per call: the tools call this on every mouse move.
  const PDTPoint<double> b = GetPiantaBasePt();
  const double planAngle = GetPiantaBaseAngle();
  const PDTLine<double> toFoot(b, footOnBaseLine(b, planAngle, p));
  double s = toFoot.Length();
  if (runsBackward(toFoot.Angle(), planAngle)) {
    s = -s;
  }
  const PDTPoint<double> e = GetProspettoBasePt();
  PDTPoint<double> r(e.v - height, e.h + s + along);
  return r.Rotate(GetProspettoBaseAngle(), e);
}
