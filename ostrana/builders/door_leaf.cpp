// Door leaves, their swing arcs and the leaf band.
#include "ostrana/builders/door_leaf.h"

#include <algorithm>

#include "host/sdk/tool_attr.h"

namespace {

using Pt = PDTPoint<double>;

constexpr double kQuarterTurn = 1.5707963267948966;
constexpr double kFullTurn = 4 * kQuarterTurn;

// The swing arc's box corners and angles, by hinge: the box is centred on the hinge corner and
// reaches the leaf's length L each way; the arc starts along the closed leaf (three o'clock for a
// leaf hinged at its start, nine o'clock at its end) and sweeps as the leaf turns.
void addArc(PieceList& out, int hinge, const LeafCorners& c, double s, double theta) {
  const double l = hinge < 2 ? c.c2.h - c.c1.h : c.c4.h - c.c3.h;
  const Pt& start = hinge < 2 ? c.c1 : c.c3;
  const Pt& end = hinge < 2 ? c.c2 : c.c4;
  const bool atStart = hinge == 0 || hinge == 2;
  const Pt first(start.v - s * l, atStart ? start.h - l : start.h);
  const Pt second(end.v + s * l, atStart ? end.h : end.h + l);
  static constexpr double kSweepSign[4] = {-1.0, +1.0, +1.0, -1.0};
  PDObject arc(kArcObj);
  ApplyToolAttributesToObject(arc);
  arc.SetDataRect(PDTRect<double>(first, second));
  arc.SetUnRtRect(PDTRect<double>(first, second));
  arc.SetStartAngle(atStart ? kQuarterTurn : -kQuarterTurn);
  // A door opens less than a full turn; a stored angle beyond it (1e308) would print and draw
  // as a sweep the arc cannot have.
  arc.SetArcAngle(std::clamp(kSweepSign[hinge] * s * theta, -kFullTurn, kFullTurn));
  out.Add(arc);
}

}  // namespace

LeafBand LeafBandOf(const Pt& p1, const Pt& p2, const Pt& q3, const Pt& q4, double rebate,
                    double thickness) {
  const Pt m13 = (p1 + q3) / 2.0;
  const Pt m24 = (p2 + q4) / 2.0;
  LeafBand band;
  band.s = q3.v >= p1.v ? 1.0 : -1.0;
  const double t = thickness > 0 ? band.s * thickness / 2 : 0.0;
  band.h0 = m13.h + rebate;
  band.hE = m24.h - rebate;
  band.vA = m13.v - t;
  band.vB = m13.v + t;
  return band;
}

LeafCorners LeafBetween(const LeafBand& band, double from, double to) {
  return {band.A(from), band.A(to), band.B(from), band.B(to)};
}

double LeafTurn(int hinge, double s, double angolo) {
  switch (hinge) {
    case 0:
    case 3:
      return -s * angolo;
    case 1:
    case 2:
      return s * angolo;
    default:
      return 0.0;
  }
}

Pt LeafPivot(int hinge, const LeafCorners& leaf) {
  static constexpr Pt LeafCorners::*kPivot[4] = {&LeafCorners::c1, &LeafCorners::c2,
                                                 &LeafCorners::c3, &LeafCorners::c4};
  return hinge >= 0 && hinge < 4 ? leaf.*kPivot[hinge] : leaf.c1;
}

void CreaAnta(PieceList& out, const CPortaDefaults& block, int hinge, double sc,
              const LeafCorners& leaf, double s) {
  PDObject piece(block.SpessorePorta / sc > 0 ? kRectObj : kLineObj);
  ApplyToolAttributesToObject(piece);
  if (piece.ObjectType() == kRectObj) {
    piece.SetFillPattern(kWhitePat());
    piece.SetDataRect(PDTRect<double>(leaf.c1, leaf.c4));
  } else {
    piece.SetLine(PDTLine<double>(leaf.c1, leaf.c2));
  }
  piece.Rotate(nullptr, LeafTurn(hinge, s, block.Angolo), LeafPivot(hinge, leaf));
  out.Add(piece);
  if (block.ArcoPorta == 1 && block.TipoPorta == 1 && hinge >= 0 && hinge < 4) {
    addArc(out, hinge, leaf, s, block.Angolo);
  }
}
