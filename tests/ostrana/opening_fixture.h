// The openings the builder tests draw into: two parallel wall lines, the corners of an opening
// between them, optionally mirrored (wall line 2 on the -v side) and turned, and readers of the
// pieces a builder appended.
#pragma once

#include <cmath>
#include <vector>

#include "host/sdk/object.h"
#include "host/sdk/units.h"
#include "ostrana/settings_blocks.h"

namespace pdtest {

using Pt = PDTPoint<double>;

// Walls (0, 0)-(0, 2000) and (side * depth, 0)-(side * depth, 2000) in (v, h), jambs at h = 200
// and 200 + width (1000 unless told), the whole turned by `turn` about (0, 0).
struct Opening {
  double side = 1.0;
  double depth = 500.0;
  double turn = 0.0;
  double width = 800.0;

  Pt At(double v, double h) const { return Pt(v, h).Rotated(turn, Pt(0, 0)); }
  Pt P1() const { return At(0, 200); }
  Pt P2() const { return At(0, 200 + width); }
  Pt P3() const { return At(side * depth, 200); }
  Pt P4() const { return At(side * depth, 200 + width); }
  double Width() const { return width; }
  // Signed distance of p from the wall's middle line, positive toward wall line 2.
  double TowardWall2(const Pt& p) const {
    const Pt local = p.Rotated(-turn, Pt(0, 0));
    return side * (local.v - side * depth / 2);
  }
  // Position of p along the wall, as h before the turn.
  double Along(const Pt& p) const { return p.Rotated(-turn, Pt(0, 0)).h; }
};

// A hinged single leaf without thickness, splay, reveal, sill or label.
inline CPortaDefaults PlainDoor() {
  CPortaDefaults block;
  block.TipoPorta = 1;
  block.NumAnte = 1;
  block.SpessorePorta = 0;
  block.Angolo = 0;
  block.TipoSguincio = 0;
  block.TipoMazzetta = 0;
  block.TipoSoglia = 0;
  block.ArcoPorta = 0;
  return block;
}

inline PDUnitRecord UnitsAtScale(double scale) {
  PDUnitRecord units(PDUnitSystem::kMillimetres);
  units.SetScale(scale);
  return units;
}

inline std::vector<PDObject> Pieces(const PDObject& group) {
  return std::vector<PDObject>(group.GroupList()->begin(), group.GroupList()->end());
}

inline std::vector<PDTLine<double>> LinesOf(const PDObject& group) {
  std::vector<PDTLine<double>> lines;
  for (const PDObject& piece : *group.GroupList()) {
    if (piece.ObjectType() == kLineObj) {
      lines.push_back(piece.Line());
    }
  }
  return lines;
}

// The outline points of a line or a (turned) rectangle.
inline std::vector<Pt> OutlineOf(const PDObject& piece) {
  if (piece.ObjectType() == kLineObj) {
    return {piece.Line().first, piece.Line().second};
  }
  const PDTRect<double> r = piece.DataRect();
  std::vector<Pt> corners = {r.TopLeft(), r.TopRight(), Pt(r.bottom, r.right),
                             Pt(r.bottom, r.left)};
  for (Pt& c : corners) {
    c.Rotate(piece.Rotation(), r.MidPt());
  }
  return corners;
}

// The length of a leaf: a line's length or a rectangle's long side.
inline double LeafLength(const PDObject& piece) {
  if (piece.ObjectType() == kLineObj) {
    return piece.Line().Length();
  }
  const PDTRect<double> r = piece.DataRect();
  return std::max(r.Width(), r.Height());
}

// True when the two segments are the same, in either direction.
inline bool SameSegment(const PDTLine<double>& a, const PDTLine<double>& b, double tol = 1e-9) {
  auto near = [tol](const Pt& p, const Pt& q) { return p.Distance(q) <= tol; };
  return (near(a.first, b.first) && near(a.second, b.second)) ||
         (near(a.first, b.second) && near(a.second, b.first));
}

inline bool HasSegment(const std::vector<PDTLine<double>>& lines, const PDTLine<double>& want,
                       double tol = 1e-9) {
  for (const PDTLine<double>& l : lines) {
    if (SameSegment(l, want, tol)) {
      return true;
    }
  }
  return false;
}

}  // namespace pdtest
