// The centre line of an opening and its size label.
#include "ostrana/builders/centre_line.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/line_geometry.h"
#include "foundation/text_objects.h"
#include "foundation/tool_attributes.h"
#include "ostrana/builders/opening_frame.h"
#include "ostrana/builders/piece_list.h"

namespace {

using Pt = PDTPoint<double>;

constexpr double kQuarterTurn = 1.5707963267948966;
constexpr double kHalfTurn = 3.141592653589793;
// The least overhang, 400 mm at the drawing's scale, shared between both ends.
constexpr double kLeastOverhang = 1133.8582677165355;

// Builds a centred two-line text at `at`: the width converted with the drawing's scale, then the
// height. It is red, size 12, and its bounds are recomputed so that TextRect measures the styled
// text.
PDObject sizeLabel(PDDB* db, const PDUnitRecord& units, double width, double altezza,
                   const Pt& at) {
  // The height is converted at scale 1.0, unlike the width, so it reads as a real size rather than
  // a drawing size.
  PDUnitRecord real = units;
  real.SetScale(1.0);
  const std::string text = UnitsToString(units, width) + "\n" + UnitsToString(real, altezza);
  PDObject label(kTextObj);
  CreaOggettoTesto(db, text, at, /*centred=*/true, label);
  PDToolAttr attributes;
  PDTextStyleRecord style;
  GetToolAttr(attributes, style);
  style.SetFontColor(kRedColor());
  style.SetFontSize(12.0);
  label.TextData().SetTextStyle(style, -1);
  label.TextData().RecalcBounds();
  return label;
}

}  // namespace

// Rotating p3 by -ang about p1 lays p1p2 along the horizontal, so the test is which side of that
// face p3 lies on. For example, p1 (0,0), p2 (10,0), p3 (0,5) gives ang 0 and 5 >= 0, so the
// answer is true.
bool LabelAtFirstFace(const Pt& p1, const Pt& p2, const Pt& p3) {
  const double ang = PDTLine<double>(p1, p2).Angle();
  return p3.Rotated(-ang, p1).v >= p1.v;
}

bool CreaMezzeria(PDDB* db, int tipo, double altezza, PDObject& group, PDUnitRecord units,
                  const Pt& p1, const Pt& p2, const Pt& p3, const Pt& p4, bool flip) {
  // A type other than 1 or 2 draws nothing and still reports success.
  if (tipo != 1 && tipo != 2) {
    return true;
  }
  if (!FiniteCorners(p1, p2, p3, p4)) {
    return false;
  }
  const double ang = PDTLine<double>(p1, p2).Angle();
  const Pt m12 = (p1 + p2) / 2.0;
  const Pt m34 = (p3 + p4) / 2.0;
  PDTLine<double> c(m12, m34);
  // At scale 1, a 500-long line gives h = max(1133.86, 500) = 1133.86.
  const double h = std::max(kLeastOverhang / units.Scale(), c.Length());
  PieceList out;
  if (tipo == 1) {
    TrimEnd(c, -h / 2, true);
    TrimEnd(c, -h / 2, false);
    out.AddLine(c.first, c.second);
    return DeliverPieces(group, std::move(out));
  }
  // The label starts at m12 only so it can be measured; the next lines move it to the chosen face.
  PDObject label = sizeLabel(db, units, p1.Distance(p2), altezza, m12);
  const PDTRect<double> r = label.TextRect();
  const double wt = r.Width();
  const bool atM12 = LabelAtFirstFace(p1, p2, p3);
  const Pt base = atM12 ? m12 : m34;
  label.Offset(db, base - r.MidPt());
  // Walls drawn leftward or upward turn the label the other way, so that it never reads upside
  // down; it then moves the other way along the wall to stay beyond the line's end.
  const bool flag = ang < 0 || ang == kHalfTurn;
  const double k = flag ? -0.5 : 0.5;
  // The shift is made before the rotation about base: with wt 200, h 1200 and k 0.5, it is 700
  // along x.
  label.Offset(db, wt * k + h * k, 0.0);
  // The end near the label also makes room for the label's width.
  TrimEnd(c, -(h / 2 + wt), /*fromFirst=*/atM12);
  TrimEnd(c, -h / 2, /*fromFirst=*/!atM12);
  label.Rotate(db, flag ? ang + kQuarterTurn : ang - kQuarterTurn, base);
  // Without flip, the label moves by the whole trimmed line to the other end, and the wt of room
  // moves with it.
  if (!flip) {
    const Pt along = c.second - c.first;
    label.Offset(db, atM12 ? along : -along);
    TrimEnd(c, atM12 ? -wt : wt, /*fromFirst=*/false);
    TrimEnd(c, atM12 ? wt : -wt, /*fromFirst=*/true);
  }
  out.AddLine(c.first, c.second);
  out.Add(label);
  return DeliverPieces(group, std::move(out));
}

// Passes the door block's centre-line type and height; the last flag is ignored.
bool CreaLineaDiMezzeria(PDDB* db, CPortaDefaults block, PDObject& group, PDUnitRecord units,
                         const Pt& p1, const Pt& p2, const Pt& p3, const Pt& p4, bool flip,
                         bool /*unused*/) {
  return CreaMezzeria(db, block.TipoMezzeria, block.Altezza, group, units, p1, p2, p3, p4, flip);
}

// Passes the window block's centre-line type and height; the last flag is ignored.
bool CreaLineaDiMezzeriaFinestra(PDDB* db, CFinestraDefaults block, PDObject& group,
                                 PDUnitRecord units, const Pt& p1, const Pt& p2, const Pt& p3,
                                 const Pt& p4, bool flip, bool /*unused*/) {
  return CreaMezzeria(db, block.TipoMezzeriaF, block.AltezzaF, group, units, p1, p2, p3, p4, flip);
}
