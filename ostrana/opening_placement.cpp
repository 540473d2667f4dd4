// Placing an opening's jambs on a wall drawn as two face lines.
#include "ostrana/opening_placement.h"

#include "foundation/sound/sound_cues.h"
#include "ostrana/grid_rounding.h"
#include "ostrana/ruler.h"
#include "ostrana/shared_distances.h"
#include "ostrana/wall_finding.h"

namespace {

using Pt = PDTPoint<double>;

// The reference end of each first-jamb function: false measures from W1, true from W2.
struct Numbase {
  bool interattiva = false;
  bool fissa = false;
};
Numbase numbase;

// Switches a drawing's grid snap off while it lives, then puts back what it was.
class GridSnapOff {
 public:
  explicit GridSnapOff(PDDB* db) : db_(db), was_(db != nullptr && db->GridSnap()) {
    if (db_ != nullptr) {
      db_->SetGridSnap(false);
    }
  }
  ~GridSnapOff() {
    if (db_ != nullptr) {
      db_->SetGridSnap(was_);
    }
  }
  GridSnapOff(const GridSnapOff&) = delete;
  GridSnapOff& operator=(const GridSnapOff&) = delete;

 private:
  PDDB* db_;
  bool was_;
};

// The wall as placement reads it: both lines as stored (wall line 1 from W1 to W2) and both
// clipped to where they face each other.
struct Wall {
  PDTLine<double> muro1;
  PDTLine<double> muro2;
  PDTLine<double> l1;
  PDTLine<double> l2;

  // The foot across the wall. The stored lines carry the clipped ones and, unlike them, never
  // shrink to nothing.
  bool Foot(const Pt& a, Pt& foot) const { return PiedeSulMuro2(muro1, muro2, a, foot); }
};

// Reads and clips the two wall lines. False, with the error sound, when they are not the two
// faces of one wall: apart, facing each other over less than kMinFacingLength, further from
// parallel than a tapered wall, or crossing. An opening there would be cut from feet that run
// past the lines' ends.
bool ReadWall(const PDObjectSpec& muro1, const PDObjectSpec& muro2, Wall& wall) {
  wall.muro1 = muro1->Line();
  wall.muro2 = muro2->Line();
  wall.l1 = wall.muro1;
  wall.l2 = wall.muro2;
  if (ClipFacingStretch(wall.l1, wall.l2, kMinFacingLength) != WallFacing::kFacing) {
    PlayErrorSound();
    return false;
  }
  return true;
}

// The point at distance d from `from` along `direction` (not of zero length).
Pt Advance(const Pt& from, const Pt& direction, double d) {
  return PDTLine<double>(from, from + direction).CalcPtFromEnd(d, true);
}

// The point at distance d from `from` toward `through`; along `direction` when `through` is
// `from` itself, since a line of no length has no direction.
Pt PointToward(const Pt& from, const Pt& through, const Pt& direction, double d) {
  return Advance(from, through != from ? through - from : direction, d);
}

// The foot of the mouse on L1, held within it. Held at an end, the mouse makes that end the
// reference end: the W2 side sets the flag, the W1 side clears it.
Pt MouseFootOnL1(const Wall& wall, const Pt& mouse, bool& fromW2) {
  Pt foot = wall.l1.PerpendicularPt(mouse);
  if (!PuntoEntroLinea(wall.l1, foot)) {
    fromW2 = foot.Distance(wall.l1.second) <= foot.Distance(wall.l1.first);
  }
  return foot;
}

// The reference end of wall line 1 and the other end.
struct Ends {
  Pt base;
  Pt other;
  Pt along() const { return other - base; }
};
Ends ReferenceEnds(const Wall& wall, bool fromW2) {
  return fromW2 ? Ends{wall.muro1.second, wall.muro1.first}
                : Ends{wall.muro1.first, wall.muro1.second};
}

void AddGuide(CPDDrawingTool* tool, const Pt& a, const Pt& b) {
  tool->addConstructionLine(PDConstructionLine(PDTLine<double>(a, b)));
}

}  // namespace

bool GetPosizioneDaMuroInterattiva(CPDDrawingTool* tool, PDObjectList list,
                                   const PDObjectSpec& muro1, const PDObjectSpec& muro2,
                                   PDTPoint<double> mouse, PDTPoint<double>& p1,
                                   PDTPoint<double>& p3, double distanzaMinima, bool& reset) {
  if (tool == nullptr) {
    return false;
  }
  PDDB* db = tool->db();
  const GridSnapOff snapOff(db);
  if (reset) {
    numbase.interattiva = false;
    reset = false;
  }
  Wall wall;
  if (!ReadWall(muro1, muro2, wall)) {
    return false;
  }
  Pt jamb = MouseFootOnL1(wall, mouse, numbase.interattiva);
  const Ends ends = ReferenceEnds(wall, numbase.interattiva);
  if (!CommandKeyDown()) {
    if (!distanzaDaMuroSetted) {
      distanzaDaMuro = GridRound(ends.base.Distance(jamb), GridStep(db));
    }
    jamb = Advance(ends.base, ends.along(), distanzaDaMuro);
  }
  // A typed value wins with or without Command; otherwise Command stores the free distance.
  double d = 0;
  if (distanzaDaMuroSetted) {
    d = distanzaDaMuro;
    jamb = Advance(ends.base, ends.along(), d);
  } else {
    d = ends.base.Distance(jamb);
    distanzaDaMuro = d;
  }
  if (d < distanzaMinima) {
    jamb = Advance(ends.base, ends.along(), distanzaMinima);
  }
  Pt across;
  if (!wall.Foot(jamb, across)) {
    return false;
  }
  p1 = jamb;
  p3 = across;
  AddGuide(tool, p1, p3);
  if (!distanzaDaMuroSetted) {
    MostraDistanza(tool, list, ends.base, p1, (p1 + p3) / 2.0);
  }
  return true;
}

bool GetPosizioneDaMuroFissa(CPDDrawingTool* tool, PDObjectList list, const PDObjectSpec& muro1,
                             const PDObjectSpec& muro2, double larghezza, PDTPoint<double> mouse,
                             PDTPoint<double>& p1, PDTPoint<double>& p2, PDTPoint<double>& p3,
                             PDTPoint<double>& p4, double distanzaMinima, bool& /*reset*/) {
  if (tool == nullptr) {
    return false;
  }
  PDDB* db = tool->db();
  const GridSnapOff snapOff(db);
  Wall wall;
  if (!ReadWall(muro1, muro2, wall)) {
    return false;
  }
  Pt first = MouseFootOnL1(wall, mouse, numbase.fissa);
  const Ends ends = ReferenceEnds(wall, numbase.fissa);
  if (!CommandKeyDown()) {
    if (!distanzaDaMuroSetted) {
      distanzaDaMuro = GridRound(ends.base.Distance(first), GridStep(db));
    }
    first = PointToward(ends.base, first, ends.along(), distanzaDaMuro);
  }
  // With Command held a typed value is read but the jamb stays under the mouse.
  double d = 0;
  if (distanzaDaMuroSetted) {
    d = distanzaDaMuro;
  } else {
    d = ends.base.Distance(first);
    distanzaDaMuro = d;
  }
  if (d < distanzaMinima) {
    first = Advance(ends.base, ends.along(), distanzaMinima);
  }
  Pt second = Advance(first, ends.along(), larghezza);
  Pt held = second;
  if (!PuntoEntroLinea(wall.l1, held)) {
    // The width runs past the wall's end: the second jamb sits there and the first goes back
    // the width from it, outside the wall if the wall is narrower.
    second = held;
    first = Advance(second, -ends.along(), larghezza);
  }
  Pt firstAcross;
  Pt secondAcross;
  if (!wall.Foot(first, firstAcross) || !wall.Foot(second, secondAcross)) {
    return false;
  }
  p1 = first;
  p2 = second;
  p3 = firstAcross;
  p4 = secondAcross;
  AddGuide(tool, p1, p3);
  AddGuide(tool, p2, p4);
  MostraDistanza(tool, list, ends.base, p1, (p1 + p3) / 2.0);
  return true;
}

bool GetPosizioneDaMazzetta(CPDDrawingTool* tool, PDObjectList list, const PDObjectSpec& muro1,
                            const PDObjectSpec& muro2, PDTPoint<double> mouse, PDTPoint<double>& p1,
                            PDTPoint<double>& p2, PDTPoint<double>& p3, PDTPoint<double>& p4,
                            bool& reset) {
  if (tool == nullptr) {
    return false;
  }
  PDDB* db = tool->db();
  const GridSnapOff snapOff(db);
  reset = false;
  Wall wall;
  if (!ReadWall(muro1, muro2, wall)) {
    return false;
  }
  Pt second = wall.l1.PerpendicularPt(mouse);
  PuntoEntroLinea(wall.l1, second);
  const Pt along = wall.muro1.Delta();
  if (!CommandKeyDown()) {
    if (!distanzaDaMazzettaSetted) {
      distanzaDaMazzetta = GridRound(p1.Distance(second), GridStep(db));
    }
    second = PointToward(p1, second, along, distanzaDaMazzetta);
  }
  // A typed width goes toward the mouse's side of p1, with or without Command.
  if (distanzaDaMazzettaSetted) {
    second = PointToward(p1, second, along, distanzaDaMazzetta);
  } else {
    distanzaDaMazzetta = p1.Distance(second);
  }
  Pt across;
  if (!wall.Foot(second, across)) {
    return false;
  }
  p2 = second;
  p4 = across;
  AddGuide(tool, p1, p3);
  AddGuide(tool, p2, p4);
  if (!distanzaDaMazzettaSetted) {
    MostraDistanza(tool, list, p1, p2, (p2 + p4) / 2.0);
  }
  return true;
}

bool InserisciSpazioInterattivo(CPDDrawingTool* tool, const PDObjectSpec& muro1,
                                const PDObjectSpec& muro2, PDTPoint<double> click,
                                PDTPoint<double>& p1, PDTPoint<double>& p3, double distanzaMinima) {
  if (tool == nullptr) {
    return false;
  }
  PDDB* db = tool->db();
  const GridSnapOff snapOff(db);
  Wall wall;
  if (!ReadWall(muro1, muro2, wall)) {
    return false;
  }
  Pt point = wall.l1.PerpendicularPt(click);
  PuntoEntroLinea(wall.l1, point);
  const bool fromW2 = point.Distance(wall.muro1.second) < point.Distance(wall.muro1.first);
  const Ends ends = ReferenceEnds(wall, fromW2);
  double d = ends.base.Distance(point);
  if (!CommandKeyDown()) {
    d = GridRound(d, GridStep(db));
  }
  if (d < distanzaMinima) {
    d = distanzaMinima;
  }
  point = Advance(ends.base, ends.along(), d);
  Pt across;
  if (!wall.Foot(point, across)) {
    return false;
  }
  p1 = point;
  p3 = across;
  return true;
}

void ResetNumbase() {
  numbase = Numbase();
}
