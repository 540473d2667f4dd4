// The ruler of a measured distance: tick positions, tick guides and the length tip.
#include "ostrana/ruler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/finite_shape.h"
#include "foundation/text_objects.h"
#include "host/sdk/drawing.h"
#include "ostrana/grid_rounding.h"

namespace {

// Appends the ticks at first, first + step, ... up to len for which keep(index) holds. Ends when
// a position stops growing (a step lost against the position) and after kMaxRulerTicks places.
template <class Keep>
void addTicks(std::vector<RulerTick>& ticks, double len, double first, double step, double half,
              Keep keep) {
  double last = -std::numeric_limits<double>::infinity();
  for (int i = 0; i < kMaxRulerTicks; ++i) {
    // Index 0 is the first place itself even when the step overflowed to infinity (0 × ∞ is NaN).
    const double x = i == 0 ? first : first + i * step;
    if (!(x <= len) || !(x > last)) {
      return;
    }
    last = x;
    if (keep(i)) {
      ticks.push_back({x, half});
    }
  }
}

}  // namespace

std::vector<RulerTick> RulerTicks(double len, double g, int sub) {
  std::vector<RulerTick> ticks;
  if (!UsableGridStep(g) || !std::isfinite(len)) {
    return ticks;
  }
  const double major = 10 * g;
  addTicks(ticks, len, 0, major, kMajorTickHalf, [](int) { return true; });
  if (major / 2 > 5) {
    addTicks(ticks, len, major / 2, major, kMediumTickHalf, [](int) { return true; });
  }
  if (sub > 0 && major / sub > 5) {
    // Indices sub / 2 and sub of each interval are the medium and major places; 0 is drawn.
    addTicks(ticks, len, 0, major / sub, kMinorTickHalf,
             [sub](int i) { return i == 0 || (i % sub != 0 && i % sub != sub / 2); });
  }
  return ticks;
}

void MostraDistanza(CPDDrawingTool* tool, PDObjectList list, PDTPoint<double> from,
                    PDTPoint<double> to, PDTPoint<double> tipAt) {
  PDDB* db = tool != nullptr ? tool->db() : nullptr;
  if (db == nullptr) {
    return;
  }
  const PDUnitRecord units = db->EffectiveUnits();
  const double len = from.Distance(to);
  const double angle = PDTLine<double>(from, to).Angle();
  // Built along +h from `from`, then turned into the ruler's direction.
  for (const RulerTick& tick : RulerTicks(len, GridStep(db), units.IsFractional() ? 8 : 10)) {
    PDTPoint<double> a(from.v - tick.halfLength, from.h + tick.x);
    PDTPoint<double> b(from.v + tick.halfLength, from.h + tick.x);
    tool->addConstructionLine(
        PDConstructionLine(PDTLine<double>(a.Rotate(angle, from), b.Rotate(angle, from))));
  }
  if (!std::isfinite(len)) {
    return;
  }
  const double zoom = db->Zoom();
  tipAt.Offset(20 / zoom, -20 / zoom);
  // Built aside and checked as the drawing's shapes are: a huge length or a tip far out can
  // overflow the box around the text.
  PDObjectList tip;
  MostraTipsString(db, tool, tip, UnitsToString(units, len), tipAt);
  if (std::all_of(tip.begin(), tip.end(), [](const PDObject& o) { return IsFiniteShape(o); })) {
    for (const PDObject& object : tip) {
      list.Append(object);
    }
  }
}
