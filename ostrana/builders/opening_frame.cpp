// The builder's frame of an opening, the wall-2 probe, the shared settings and the splay.
#include "ostrana/builders/opening_frame.h"

#include <cmath>
#include <initializer_list>

double BuilderScale(const PDUnitRecord& units, bool atScaleOne) {
  return atScaleOne ? 1.0 : units.Scale();
}

bool FiniteCorners(const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                   const PDTPoint<double>& p3, const PDTPoint<double>& p4) {
  for (const PDTPoint<double>* p : {&p1, &p2, &p3, &p4}) {
    if (!std::isfinite(p->v) || !std::isfinite(p->h)) {
      return false;
    }
  }
  return true;
}

double SideSign(const PDTPoint<double>& p1, const PDTPoint<double>& q3) {
  static constexpr double kSides[2] = {-1.0, +1.0};
  return kSides[q3.v >= p1.v ? 1 : 0];
}

OpeningFrame EnterFrame(const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                        const PDTPoint<double>& p3, const PDTPoint<double>& p4) {
  OpeningFrame f;
  f.ang = PDTLine<double>(p1, p2).Angle();
  f.p1 = p1;
  f.p2 = p2.Rotated(-f.ang, p1);
  f.p3 = p3.Rotated(-f.ang, p1);
  f.p4 = p4.Rotated(-f.ang, p1);
  f.s = SideSign(f.p1, f.p3);
  return f;
}

PDTPoint<double> WallTwoPoint(const PDTLine<double>& wall2, double x, double vStart, double dProbe,
                              bool farEndPreset) {
  const PDTLine<double> probe(PDTPoint<double>(vStart, x), PDTPoint<double>(vStart + dProbe, x));
  PDTPoint<double> p = farEndPreset ? probe.second : probe.first;
  (void)wall2.Intersects(probe, p);
  return p;
}

OpeningSettings SettingsOf(const CPortaDefaults& block, double sc) {
  return {block.TipoSguincio, block.A / sc,
          block.B / sc,       block.C / sc,
          block.TipoSoglia,   block.LarghezzaSoglia / sc,
          block.TipoMazzetta, block.SpessoreMazzetta / sc};
}

OpeningSettings SettingsOf(const CFinestraDefaults& block, double sc) {
  return {block.TipoSguincioF, block.AF / sc,
          block.BF / sc,       block.CF / sc,
          block.TipoSogliaF,   block.LarghezzaSogliaF / sc,
          block.TipoMazzettaF, block.SpessoreMazzettaF / sc};
}

Splay SplayOf(const OpeningFrame& f, const OpeningSettings& settings) {
  Splay sp;
  sp.p3 = f.p3;
  sp.p4 = f.p4;
  sp.q3 = f.p3;
  sp.q4 = f.p4;
  if (settings.tipoSguincio != 1 && settings.tipoSguincio != 2) {
    return sp;
  }
  // The inclined splay reaches wall line 2 a further C along the wall: its last line slants.
  const double reach = settings.b + (settings.tipoSguincio == 2 ? settings.c : 0.0);
  // A probe of this length reaches wall line 2 when the wall's depth beyond pA is at most that;
  // a longer wall is still met, since the probe's line is extended.
  constexpr double kProbe = 100.0;
  const PDTLine<double> wall2(f.p3, f.p4);
  sp.present = true;
  sp.pA = PDTPoint<double>(f.p1.v + f.s * settings.a, f.p1.h);
  sp.pB = PDTPoint<double>(sp.pA.v, f.p1.h - settings.b);
  sp.p3 = WallTwoPoint(wall2, f.p1.h - reach, sp.pA.v, kProbe * f.s, /*farEndPreset=*/true);
  sp.p2A = PDTPoint<double>(f.p2.v + f.s * settings.a, f.p2.h);
  sp.S = PDTPoint<double>(sp.p2A.v, f.p2.h + settings.b);
  sp.p4 = WallTwoPoint(wall2, f.p2.h + reach, sp.p2A.v, kProbe * f.s, /*farEndPreset=*/true);
  sp.q3 = sp.pA;
  sp.q4 = sp.p2A;
  return sp;
}
