// Flush lines, sills and jamb reveals in the builder's frame.
#include "ostrana/builders/faces.h"

namespace {

using Pt = PDTPoint<double>;

// One jamb of the compound reveal; `toward` is +1 for jamb 2, whose steps run the other way
// along h. e is the reveal's inner corner at wall line 2 (or at the splay's inner corner).
void addCompoundJamb(PieceList& out, const Pt& p, const Pt& q, const Pt& e, double s, double m,
                     double toward) {
  const double outer = p.h + toward * m;
  const double inner = p.h - toward * m;
  const double qOuter = q.h + toward * m;
  const double qInner = q.h - toward * m;
  out.AddPath({Pt(p.v, outer), Pt(p.v - s * m, outer), Pt(p.v - s * m, inner),
               Pt(e.v + s * m, qInner), Pt(e.v + s * m, qOuter), e});
}

}  // namespace

void AddFlushLinesAndSills(PieceList& out, const OpeningFrame& f, const Splay& splay,
                           const OpeningSettings& settings) {
  const int code = settings.tipoSoglia;
  if (HasFlushLine1(code)) {
    out.AddLine(f.p1, f.p2);
  }
  if (HasFlushLine2(code)) {
    out.AddLine(splay.p3, splay.p4);
  }
  const double s = f.s;
  const double w = settings.larghezzaSoglia;
  if (HasSill1(code)) {
    out.AddPath({Pt(f.p1.v, f.p1.h - w), Pt(f.p1.v - s * w, f.p1.h - w),
                 Pt(f.p2.v - s * w, f.p2.h + w), Pt(f.p2.v, f.p2.h + w)});
  }
  if (HasSill2(code)) {
    const PDTLine<double> wall2(f.p3, f.p4);
    const Pt a2 = WallTwoPoint(wall2, splay.p3.h - w, splay.p3.v, s * w, /*farEndPreset=*/false);
    const Pt c2 = WallTwoPoint(wall2, splay.p4.h + w, splay.p4.v, s * w, /*farEndPreset=*/false);
    out.AddPath({a2, Pt(a2.v + s * w, splay.p3.h - w), Pt(c2.v + s * w, splay.p4.h + w), c2});
  }
}

void AddReveals(PieceList& out, const OpeningFrame& f, const Splay& splay,
                const OpeningSettings& settings) {
  const double m = settings.spessoreMazzetta;
  const Pt& q3 = splay.q3;
  const Pt& q4 = splay.q4;
  if (settings.tipoMazzetta == 1) {
    out.AddPath({Pt(f.p1.v, f.p1.h + m), Pt(q3.v, q3.h + m), q3});
    out.AddPath({Pt(f.p2.v, f.p2.h - m), Pt(q4.v, q4.h - m), q4});
    return;
  }
  if (settings.tipoMazzetta != 2) {
    return;
  }
  const double s = f.s;
  const PDTLine<double> wall2(f.p3, f.p4);
  // With any splay code the reveal ends at the splay's inner corner; without, on wall line 2.
  const bool splayed = settings.tipoSguincio != 0;
  const Pt e = splayed ? Pt(q3.v, q3.h - m)
                       : WallTwoPoint(wall2, q3.h - m, q3.v, s * m, /*farEndPreset=*/false);
  const Pt e2 = splayed ? Pt(q4.v, q4.h + m)
                        : WallTwoPoint(wall2, q4.h + m, q4.v, s * m, /*farEndPreset=*/false);
  addCompoundJamb(out, f.p1, q3, e, s, m, -1.0);
  addCompoundJamb(out, f.p2, q4, e2, s, m, +1.0);
}
