// What tells a door from a window, in one place: the settings block each reads, the rules the
// block gives the run of steps, and the builders each calls. The tools and the options popovers'
// previews both build through an OpeningKind.
#pragma once

#include <memory>

#include "host/sdk/attributes.h"
#include "host/sdk/drawing.h"
#include "host/sdk/object.h"
#include "host/sdk/units.h"
#include "ostrana/settings_blocks.h"

// What a settings block says about the run, read once per call.
struct OpeningRules {
  bool fixed = false;       // jambs at a fixed width: any insertion mode but 0
  int mezzeria = 0;         // centre line: 0 none, 1 line, 2 with a size label
  double wallDistance = 0;  // the first jamb's least distance from the wall's end (real size)
  double fixedWidth = 0;    // the opening's width in fixed insertion (real size)
  bool splay = false;       // the side click also chooses the face the splay widens toward
  bool sideNeeded = false;  // a click chooses the face (and for a door the swing)
  bool buildsWithoutSide = false;  // the side step draws the opening even when it chooses nothing

  bool label() const { return mezzeria == 2; }
};

// The step a run is at, by its acquired points: the walls are picked at 0 and 1 points, the
// jambs placed at 2 (both at a fixed width), the second jamb at 3, then the side, then the label.
// A fixed width takes one click fewer, so the side and the label come one point sooner.
enum class OpeningStep {
  kPickWalls,   // 0 or 1 point: the wall lines under the clicks
  kPlaceJambs,  // 2 points: the first jamb (both at a fixed width) by the mouse
  kSecondJamb,  // 3 points, interactive only: the second jamb by the mouse
  kChooseSide,  // the face (and a door's swing) by the mouse
  kPlaceLabel,  // with a size label: the label's end by the mouse
  kPastLast,    // any other count: nothing to show
};
// The step at n points under `rules`.
OpeningStep StepAt(const OpeningRules& rules, int n);
// Points that complete a run: walls and two jambs (one click fewer at a fixed width), one more
// for a side, six (five) with a size label whether or not a side is chosen.
int CompletingCount(const OpeningRules& rules);

// The corners of an opening: p1, p2 the jambs on one wall line, p3, p4 across from them.
struct OpeningCorners {
  PDTPoint<double> p1, p2, p3, p4;
};

// A door or a window: its settings block and its builders. Each builder returns false, with
// nothing appended, when a coordinate would not be finite.
class OpeningKind {
 public:
  virtual ~OpeningKind() = default;
  // Loads the block from the settings and answers its rules.
  virtual OpeningRules Load() = 0;
  // The rules of the block as it is.
  virtual OpeningRules Rules() const = 0;
  // The symbol group (door leaves, window glazing) in quadrant q.
  virtual bool Symbol(PDDB* db, int q, PDObject& group, const PDUnitRecord& units,
                      const OpeningCorners& c) const = 0;
  // The jamb group in the wall's attributes; a splay moves p3 and p4 to its outer corners.
  virtual bool Jambs(PDDB* db, PDObject& group, const PDUnitRecord& units,
                     const PDAttributeRec& wall, OpeningCorners& c, int q) const = 0;
  // The centre-line group, with the label at the p1-p2 end unless flip is false.
  virtual bool Centre(PDDB* db, PDObject& group, const PDUnitRecord& units, const OpeningCorners& c,
                      bool flip) const = 0;
  // Cuts wall A at a1, a2 and wall B at a3, a4, appending the four pieces to `result`.
  virtual bool Cut(PDDB* db, PDObjectList result, const PDObjectSpec& wallA,
                   const PDObjectSpec& wallB, const OpeningCorners& a) const = 0;
  // A preview's four wall stubs around the opening.
  virtual bool Stubs(PDDB* db, PDObject& group, const PDUnitRecord& units,
                     const OpeningCorners& c) const = 0;
};

// The door and the window, on a copy of `block` until Load reads the settings.
std::unique_ptr<OpeningKind> MakePortaKind(const CPortaDefaults& block = CPortaDefaults());
std::unique_ptr<OpeningKind> MakeFinestraKind(const CFinestraDefaults& block = CFinestraDefaults());
