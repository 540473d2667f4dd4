// Cutting the two wall lines at an opening, and the previews' wall stubs.
#include "ostrana/builders/wall_cut.h"

#include <initializer_list>
#include <utility>

#include "foundation/line_geometry.h"
#include "ostrana/builders/opening_frame.h"
#include "ostrana/builders/piece_list.h"

namespace {

using Pt = PDTPoint<double>;

// The stubs run this far past the opening: 500 mm at the drawing's scale.
constexpr double kStubLength = 1417.3228346456692;

// The wall's two ends ordered as (the end nearer `from`, the other); a tie keeps the first point.
std::pair<Pt, Pt> ends(const PDTLine<double>& wall, const Pt& from, const Pt& to) {
  if (wall.first.Distance(from) <= wall.first.Distance(to)) {
    return {wall.first, wall.second};
  }
  return {wall.second, wall.first};
}

}  // namespace

bool TagliaLinee(PDDB* db, PDObjectList result, const PDObjectSpec& wallA,
                 const PDObjectSpec& wallB, const Pt& a1, const Pt& a2, const Pt& a3,
                 const Pt& a4) {
  if (db == nullptr || !wallA.Valid() || !wallB.Valid() || !FiniteCorners(a1, a2, a3, a4)) {
    return false;
  }
  const auto [nearA, farA] = ends(wallA->Line(), a1, a2);
  const auto [nearB, farB] = ends(wallB->Line(), a3, a4);
  // Each piece keeps the look of the line it was cut from: which wall is A follows the side
  // click, not the drawing.
  PieceList piecesA(wallA->Attributes());
  piecesA.AddLine(nearA, a1);
  piecesA.AddLine(a2, farA);
  PieceList piecesB(wallB->Attributes());
  piecesB.AddLine(nearB, a3);
  piecesB.AddLine(a4, farB);
  if (!AllFinite(piecesA) || !AllFinite(piecesB)) {
    return false;
  }
  db->UnselectAll();
  wallA->Select(true);
  wallB->Select(true);
  db->DeleteUndoSelected();
  for (const PieceList* pieces : {&piecesA, &piecesB}) {
    for (const PDObject& piece : pieces->Objects()) {
      result.Append(db, piece);
    }
  }
  return true;
}

bool TagliaLineeFinestra(PDDB* db, PDObjectList result, const PDObjectSpec& wallA,
                         const PDObjectSpec& wallB, const Pt& a1, const Pt& a2, const Pt& a3,
                         const Pt& a4) {
  return TagliaLinee(db, result, wallA, wallB, a1, a2, a3, a4);
}

bool AggiungiLineeMuro(PDDB* /*db*/, PDObject& group, PDUnitRecord units, const Pt& p1,
                       const Pt& p2, const Pt& p3, const Pt& p4) {
  if (!FiniteCorners(p1, p2, p3, p4)) {
    return false;
  }
  const double d = kStubLength / units.Scale();
  PDTLine<double> past3(p3, p4);
  TrimEnd(past3, -d, /*fromFirst=*/true);
  PDTLine<double> past4(p3, p4);
  TrimEnd(past4, -d, /*fromFirst=*/false);
  const Pt e3 = past3.first;
  const Pt e4 = past4.second;
  PieceList out;
  out.SetLineWidth(2.0);
  out.AddLine(Pt(p1.v, e3.h), p1);
  out.AddLine(Pt(p2.v, e4.h), p2);
  out.AddLine(e3, p3);
  out.AddLine(e4, p4);
  return DeliverPieces(group, std::move(out));
}

bool AggiungiLineeMuroFinestra(PDDB* db, PDObject& group, PDUnitRecord units, const Pt& p1,
                               const Pt& p2, const Pt& p3, const Pt& p4) {
  return AggiungiLineeMuro(db, group, units, p1, p2, p3, p4);
}
