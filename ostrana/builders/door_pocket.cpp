// Pocket door leaves and the wall recess they slide into.
#include "ostrana/builders/door_pocket.h"

#include <cmath>

#include "ostrana/builders/door_leaf.h"

namespace {

using Pt = PDTPoint<double>;

// The recess stands this far (0.2 mm on the sheet, whatever the scale) off the leaf on each side.
constexpr double kRecessGapPerSide = 72 / 2.54 * 0.02;

LeafCorners shifted(const LeafBand& band, double from, double to, double by) {
  return LeafBetween(band, from + by, to + by);
}

// Two leaves: where they meet and how wide each one is. The leaves and their recesses both read
// this, so the recess beside each jamb is as deep as the leaf that slides into it.
struct TwoLeaves {
  double split = 0;
  double widthAtP1 = 0;
  double widthAtP2 = 0;
};
TwoLeaves twoLeaves(const CPortaDefaults& block, const DoorOpening& o, const LeafBand& band) {
  const double x = SplitPoint(band.h0, LeafWidths(block, o), o.quadrant);
  return {x, x - band.h0, band.hE - x};
}

}  // namespace

void CreaPortaScomparsa(PieceList& out, const CPortaDefaults& block, const DoorOpening& o) {
  if (o.quadrant < 0 || o.quadrant > 3) {
    return;
  }
  CPortaDefaults straight = block;
  straight.Angolo = 0;
  const LeafBand band = DoorBandOf(block, o);
  const bool atP2 = o.quadrant == 1 || o.quadrant == 3;
  if (block.NumAnte == 1) {
    const double len = std::abs(band.hE - band.h0);
    const double by = (atP2 ? 2.0 : -2.0) / 3.0 * len;
    CreaAnta(out, straight, o.quadrant, o.sc, shifted(band, band.h0, band.hE, by), band.s);
    return;
  }
  if (block.NumAnte != 2) {
    return;
  }
  const TwoLeaves w = twoLeaves(block, o, band);
  CreaAnta(out, straight, o.quadrant, o.sc,
           shifted(band, band.h0, w.split, -2.0 / 3.0 * w.widthAtP1), band.s);
  CreaAnta(out, straight, 1, o.sc, shifted(band, w.split, band.hE, 2.0 / 3.0 * w.widthAtP2),
           band.s);
}

void CreaIncavoPortaAScomparsa(PieceList& out, const CPortaDefaults& block, const DoorOpening& o) {
  if (o.quadrant < 0 || o.quadrant > 3) {
    return;
  }
  LeafBand band = DoorBandOf(block, o);
  const double g = band.s * kRecessGapPerSide;
  band.vA -= g;
  band.vB += g;
  const double r = DoorRebate(block, o.sc);
  const Pt &a = o.p1, &b = o.p2, &c = o.q3, &d = o.q4;
  const bool atP2 = o.quadrant == 1 || o.quadrant == 3;
  if (block.NumAnte == 1) {
    const double len = std::abs(band.hE - band.h0);
    const LeafCorners m = shifted(band, band.h0, band.hE, atP2 ? len + r : -(len + r));
    if (atP2) {
      out.AddLine(a, c);
      out.AddPath({b, m.c1, m.c2, m.c4, m.c3, d});
    } else {
      out.AddPath({a, m.c2, m.c1, m.c3, m.c4, c});
      out.AddLine(b, d);
    }
    return;
  }
  if (block.NumAnte != 2) {
    return;
  }
  const TwoLeaves w = twoLeaves(block, o, band);
  const LeafCorners leaf1 = shifted(band, band.h0, w.split, -(w.widthAtP1 + r));
  const LeafCorners leaf2 = shifted(band, w.split, band.hE, w.widthAtP2 + r);
  out.AddPath({a, leaf1.c2, leaf1.c1, leaf1.c3, leaf1.c4, c});
  out.AddPath({b, leaf2.c1, leaf2.c2, leaf2.c4, leaf2.c3, d});
}
