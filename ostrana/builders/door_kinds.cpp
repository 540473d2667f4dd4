// The hinged, folding and sliding door leaves and the table of door kinds.
#include "ostrana/builders/door_kinds.h"

#include <cmath>
#include <iterator>

#include "ostrana/builders/door_leaf.h"
#include "ostrana/builders/door_pocket.h"
#include "ostrana/builders/opening_frame.h"

namespace {

using Pt = PDTPoint<double>;

// One folding leaf between `from` and `to`, folded as a single-leaf door of quadrant `pattern`
// folds: the half at the hinge jamb turns about the jamb, the other half first follows their
// shared corner X there, then turns back about it.
void foldLeaf(PieceList& out, const CPortaDefaults& block, double sc, const LeafBand& band,
              double from, double to, int pattern) {
  static constexpr int kOtherHinge[4] = {2, 3, 0, 1};
  const double mid = (from + to) / 2;
  const bool hingeAtStart = pattern == 0 || pattern == 2;
  const LeafCorners hingeHalf =
      hingeAtStart ? LeafBetween(band, from, mid) : LeafBetween(band, mid, to);
  LeafCorners other = hingeAtStart ? LeafBetween(band, mid, to) : LeafBetween(band, from, mid);
  const Pt x = pattern < 2 ? band.B(mid) : band.A(mid);
  const Pt shift =
      x.Rotated(LeafTurn(pattern, band.s, block.Angolo), LeafPivot(pattern, hingeHalf)) - x;
  for (Pt* corner : {&other.c1, &other.c2, &other.c3, &other.c4}) {
    *corner += shift;
  }
  CreaAnta(out, block, pattern, sc, hingeHalf, band.s);
  CreaAnta(out, block, kOtherHinge[pattern], sc, other, band.s);
}

}  // namespace

double DoorRebate(const CPortaDefaults& block, double sc) {
  return block.TipoMazzetta != 0 ? block.SpessoreMazzetta / sc : 0.0;
}

LeafBand DoorBandOf(const CPortaDefaults& block, const DoorOpening& o) {
  return LeafBandOf(o.p1, o.p2, o.q3, o.q4, DoorRebate(block, o.sc), block.SpessorePorta / o.sc);
}

std::pair<double, double> LeafWidths(const CPortaDefaults& block, const DoorOpening& o) {
  if (block.TipoInserimento != 0) {
    const double r = DoorRebate(block, o.sc);
    return {block.Larghezza1 / o.sc - r, block.Larghezza2 / o.sc - r};
  }
  // Jambs placed by clicks: the leaves share the band between the rebates, not the opening, so
  // that they meet at its middle.
  const LeafBand band = DoorBandOf(block, o);
  const double half = (band.hE - band.h0) / 2;
  return {half, half};
}

double SplitPoint(double h0, std::pair<double, double> widths, int quadrant) {
  return h0 + (quadrant == 0 || quadrant == 2 ? widths.first : widths.second);
}

void CreaPortaNormale(PieceList& out, const CPortaDefaults& block, const DoorOpening& o) {
  const LeafBand band = DoorBandOf(block, o);
  if (block.NumAnte == 1) {
    CreaAnta(out, block, o.quadrant, o.sc, LeafBetween(band, band.h0, band.hE), band.s);
    return;
  }
  if (block.NumAnte != 2 || o.quadrant < 0 || o.quadrant > 3) {
    return;
  }
  const double x = SplitPoint(band.h0, LeafWidths(block, o), o.quadrant);
  const LeafCorners atP1 = LeafBetween(band, band.h0, x);
  const LeafCorners atP2 = LeafBetween(band, x, band.hE);
  // Hinges at p1 and p2 on the face the quadrant opens toward; the leaf at the named jamb first.
  const int hingeP1 = o.quadrant < 2 ? 0 : 2;
  const bool p1First = o.quadrant == 0 || o.quadrant == 2;
  if (p1First) {
    CreaAnta(out, block, hingeP1, o.sc, atP1, band.s);
  }
  CreaAnta(out, block, hingeP1 + 1, o.sc, atP2, band.s);
  if (!p1First) {
    CreaAnta(out, block, hingeP1, o.sc, atP1, band.s);
  }
}

void CreaPortaLibro(PieceList& out, const CPortaDefaults& block, const DoorOpening& o) {
  if (o.quadrant < 0 || o.quadrant > 3) {
    return;
  }
  const LeafBand band = DoorBandOf(block, o);
  if (block.NumAnte == 1) {
    foldLeaf(out, block, o.sc, band, band.h0, band.hE, o.quadrant);
  } else if (block.NumAnte == 2) {
    const double x = SplitPoint(band.h0, LeafWidths(block, o), o.quadrant);
    const int atP1 = o.quadrant < 2 ? 0 : 2;
    foldLeaf(out, block, o.sc, band, band.h0, x, atP1);
    foldLeaf(out, block, o.sc, band, x, band.hE, atP1 + 1);
  }
}

void CreaPortaScorrimento(PieceList& out, const CPortaDefaults& block, const DoorOpening& o) {
  if (o.quadrant < 0 || o.quadrant > 3) {
    return;
  }
  CPortaDefaults straight = block;
  straight.Angolo = 0;
  const double s = SideSign(o.p1, o.q3);
  const double t = block.SpessorePorta / o.sc;
  const double ls = s * t;
  const bool thick = t > 0;
  // Outside the p1-p2 face.
  const LeafCorners face1{thick ? Pt(o.p1.v - ls, o.p1.h) : o.p1,
                          thick ? Pt(o.p2.v - ls, o.p2.h) : o.p2, o.p1, o.p2};
  if (o.quadrant < 2) {
    CreaAnta(out, straight, o.quadrant, o.sc, face1, s);
    return;
  }
  LeafCorners leaf{o.q3, o.q4, o.q3, o.q4};
  if (thick) {
    // A splayed opening has no p3-p4 face to slide along: the leaf stays on the p1-p2 face.
    leaf = block.TipoSguincio != 0
               ? face1
               : LeafCorners{Pt(o.q3.v + ls, o.q3.h), Pt(o.q4.v + ls, o.q4.h), o.q3, o.q4};
  }
  const std::size_t from = out.size();
  CreaAnta(out, straight, o.quadrant, o.sc, leaf, s);
  // Along wall line 2 where it is not parallel to wall line 1. Only the leaf turns: the faces
  // already drawn lie on their walls.
  out.Rotate(nullptr, PDTLine<double>(o.q3, o.q4).Angle(), leaf.c1, from);
}

void CreaTipoPorta(PieceList& out, const CPortaDefaults& block, const DoorOpening& opening) {
  using Builder = void (*)(PieceList&, const CPortaDefaults&, const DoorOpening&);
  static constexpr Builder kKinds[] = {nullptr, CreaPortaNormale, CreaPortaLibro,
                                       CreaPortaScomparsa, CreaPortaScorrimento};
  const int kind = block.TipoPorta;
  if (kind > 0 && kind < int(std::size(kKinds))) {
    kKinds[kind](out, block, opening);
  }
}
