// The shared run of the door and window symbol builders and of their jamb builders.
#include "ostrana/builders/opening_symbol.h"

#include <cmath>
#include <utility>

#include "host/sdk/tool_attr.h"
#include "ostrana/builders/faces.h"

namespace {

bool finite(const PDTPoint<double>& p) {
  return std::isfinite(p.v) && std::isfinite(p.h);
}

}  // namespace

bool CreaApertura(PDDB* db, const OpeningSettings& settings, const OpeningFill& fill,
                  PDObject& group, const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                  const PDTPoint<double>& p3, const PDTPoint<double>& p4) {
  // A corner that is not finite has no wall to draw on, even where a piece would come out finite.
  if (!FiniteCorners(p1, p2, p3, p4)) {
    return false;
  }
  const OpeningFrame frame = EnterFrame(p1, p2, p3, p4);
  const Splay splay = SplayOf(frame, settings);
  PieceList out;
  AddFlushLinesAndSills(out, frame, splay, settings);
  AddReveals(out, frame, splay, settings);
  fill(out, frame.p1, frame.p2, splay.q3, splay.q4);
  out.Rotate(db, frame.ang, p1);
  if (!AllFinite(out)) {
    return false;
  }
  ApplyToolAttributesToObject(group);
  return DeliverPieces(group, std::move(out));
}

bool CreaStipiti(PDDB* db, const OpeningSettings& settings, const JambRecess& recess,
                 PDObject& group, const PDAttributeRec& wall, const PDTPoint<double>& p1,
                 const PDTPoint<double>& p2, PDTPoint<double>& p3, PDTPoint<double>& p4) {
  if (!FiniteCorners(p1, p2, p3, p4)) {
    return false;
  }
  const OpeningFrame f = EnterFrame(p1, p2, p3, p4);
  const Splay sp = SplayOf(f, settings);
  PieceList out(wall);
  if (settings.tipoSguincio == 0 || sp.present) {
    const PDTPoint<double>& c = sp.present ? sp.pA : f.p3;
    const PDTPoint<double>& d = sp.present ? sp.p2A : f.p4;
    if (recess) {
      recess(out, f.p1, f.p2, c, d);
    } else {
      out.AddLine(f.p1, c);
      out.AddLine(f.p2, d);
    }
  }
  if (sp.present) {
    out.AddLine(sp.pA, sp.pB);
    out.AddLine(sp.pB, sp.p3);
    out.AddLine(sp.p2A, sp.S);
    out.AddLine(sp.S, sp.p4);
  }
  out.Rotate(db, f.ang, p1);
  // Without a splay the corners stay bit for bit as they came, not turned there and back.
  const PDTPoint<double> outer3 = sp.present ? sp.p3.Rotated(f.ang, p1) : p3;
  const PDTPoint<double> outer4 = sp.present ? sp.p4.Rotated(f.ang, p1) : p4;
  if (!finite(outer3) || !finite(outer4) || !DeliverPieces(group, std::move(out))) {
    return false;
  }
  p3 = outer3;
  p4 = outer4;
  return true;
}
