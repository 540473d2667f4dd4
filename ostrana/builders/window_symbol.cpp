// The window symbol: the shared opening run with the window's frame, posts and glass.
#include "ostrana/builders/window_symbol.h"

#include <cmath>
#include <string>
#include <utility>

#include "host/kit/log.h"
#include "host/sdk/tool_attr.h"
#include "ostrana/builders/opening_frame.h"
#include "ostrana/builders/opening_symbol.h"

namespace {

using Pt = PDTPoint<double>;

// Rectangles of the glazing: the current tool's look with a white fill.
class RectPieces {
 public:
  // One rectangle template reused by each Add, which rewrites only its corners before appending
  // it.
  explicit RectPieces(PieceList& out) : out_(out), rect_(kRectObj) {
    ApplyToolAttributesToObject(rect_);
    rect_.SetFillPattern(kWhitePat());
  }
  void Add(const Pt& a, const Pt& b) {
    rect_.SetDataRect(PDTRect<double>(a, b));
    out_.Add(rect_);
  }

 private:
  PieceList& out_;
  PDObject rect_;
};

}  // namespace

int VisibleLeafCount(int n, double length, double frame) {
  constexpr double kLeastPane = 1.0;
  const double post = frame > 0 ? frame : 0.0;
  // How many post-and-pane pairs fit after the last post: length 100 with frame 4 gives floor(96 /
  // 5) = 19, so a stored 3 draws 3 and a stored 30 draws 19.
  const double fit = std::floor((length - post) / (post + kLeastPane));
  const double most = fit < kMostPanes ? fit : kMostPanes;
  const int wanted = n < 1 ? 1 : n;
  // Written this way it also catches a NaN fit; a length shorter than one post, such as 2 with
  // frame 4, gives floor(-2 / 5) = -1 and so one leaf.
  if (!(most >= 1)) {
    return 1;
  }
  return most < wanted ? int(most) : wanted;
}

namespace {

// One line for each stored leaf count beyond the most panes, not one per mouse move: the builders
// run on every move of the tool and every redraw of the popover's preview. A count that only
// meets a short opening (a window being placed starts small) is no fault and is not logged.
void NoteTooManyLeaves(int asked) {
  // Only the last logged count is kept, for the whole process: switching back and forth between
  // two counts above kMostPanes logs each switch.
  static int lastNoted = 0;
  if (asked <= kMostPanes || asked == lastNoted) {
    return;
  }
  lastNoted = asked;
  kit::log("Window of " + std::to_string(asked) + " leaves: at most " + std::to_string(kMostPanes) +
           " panes are drawn");
}

}  // namespace

void AddWindowGlazing(PieceList& out, const CFinestraDefaults& block, double sc, const Pt& P1,
                      const Pt& P2, const Pt& P3, const Pt& P4) {
  const double r = SettingsOf(block, sc).Rebate();
  const double f = block.SpessoreInfissoF / sc;
  const double g = block.SpessoreVetro / sc;
  // The band runs along v = c, the middle of P1-P3, from h0 to hE, each end pulled in by the
  // rebate.
  const Pt m13 = (P1 + P3) / 2.0;
  const Pt m24 = (P2 + P4) / 2.0;
  const double c = m13.v;
  const double h0 = m13.h + r;
  const double hE = m24.h - r;
  const double len = std::abs(hE - h0);
  const int n = VisibleLeafCount(block.NumAnteF, len, f);
  NoteTooManyLeaves(block.NumAnteF);
  RectPieces rects(out);
  if (f > 0) {
    rects.Add(Pt(c - f / 2, h0), Pt(c + f / 2, hE));
    // Post k starts at h0 + k * d, so the last one ends at h0 + len: with hE above h0, len 100, f
    // 4 and n 3 give d 32, posts at 0-4, 32-36, 64-68, 96-100 and panes 4-32, 36-64, 68-96.
    const double d = (len - f) / n;
    for (int k = 0; k <= n; ++k) {
      rects.Add(Pt(c - f / 2, h0 + k * d), Pt(c + f / 2, h0 + k * d + f));
    }
    for (int k = 0; k < n; ++k) {
      const double from = h0 + k * d + f;
      const double to = h0 + (k + 1) * d;
      if (g > 0) {
        rects.Add(Pt(c - g / 2, from), Pt(c + g / 2, to));
      } else {
        // A glass of no thickness is drawn as one line down each pane.
        out.AddLine(Pt(c, from), Pt(c, to));
      }
    }
  } else if (g > 0) {
    rects.Add(Pt(c - g / 2, h0), Pt(c + g / 2, hE));
    for (int k = 1; k <= n; ++k) {
      // Lines at k * len / n for k from 1, the last at hE: len 90 and n 3 give 30, 60 and 90.
      const double at = h0 + k * len / n;
      out.AddLine(Pt(c - g / 2, at), Pt(c + g / 2, at));
    }
  } else {
    out.AddLine(Pt(c, h0), Pt(c, hE));
  }
}

bool CreaFinestra(PDDB* db, CFinestraDefaults block, int /*quadrant*/, PDObject& group,
                  PDUnitRecord units, const Pt& p1, const Pt& p2, const Pt& p3, const Pt& p4,
                  bool atScaleOne) {
  const double sc = BuilderScale(units, atScaleOne);
  // The lambda keeps block and sc by reference; it is only called inside the CreaApertura call
  // below, while both are alive.
  const OpeningFill glazing = [&](PieceList& out, const Pt& a, const Pt& b, const Pt& q3,
                                  const Pt& q4) { AddWindowGlazing(out, block, sc, a, b, q3, q4); };
  return CreaApertura(db, SettingsOf(block, sc), glazing, group, p1, p2, p3, p4);
}

bool CreaLaFinestra(CFinestraDefaults block, PDObject& group, PDUnitRecord units, const Pt& P1,
                    const Pt& P2, const Pt& P3, const Pt& P4, bool atScaleOne) {
  // No frame is entered here: the corners are used as given.
  if (!FiniteCorners(P1, P2, P3, P4)) {
    return false;
  }
  PieceList out;
  AddWindowGlazing(out, block, BuilderScale(units, atScaleOne), P1, P2, P3, P4);
  return DeliverPieces(group, std::move(out));
}

bool CreaAntaFinestra(CFinestraDefaults block, int /*hinge*/, PDObject& group, PDUnitRecord units,
                      const Pt& p1, const Pt& p2, const Pt& p3, const Pt& /*p4*/, bool atScaleOne) {
  PieceList out;
  if (block.SpessoreVetro / BuilderScale(units, atScaleOne) > 0) {
    RectPieces(out).Add(p1, p3);
  } else {
    out.AddLine(p1, p2);
  }
  return DeliverPieces(group, std::move(out));
}

bool CreaSguincioFinestra(PDDB* db, CFinestraDefaults block, PDObject& group, PDUnitRecord units,
                          const PDAttributeRec& wall, const Pt& p1, const Pt& p2, Pt& p3, Pt& p4,
                          int /*quadrant*/, bool atScaleOne) {
  const double sc = BuilderScale(units, atScaleOne);
  // An empty JambRecess makes CreaStipiti draw the two plain jamb lines.
  return CreaStipiti(db, SettingsOf(block, sc), JambRecess(), group, wall, p1, p2, p3, p4);
}
