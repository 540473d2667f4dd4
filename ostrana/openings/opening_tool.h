// The one run of steps of the door and window tools: wall picks, jamb placement, the side and
// label steps, the completing count and the commit that cuts the wall, for any opening kind.
#pragma once

#include <memory>

#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/edit_handler.h"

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
  // Points that complete a run: walls and two jambs (one click fewer at a fixed width), one more
  // for a side, six (five) with a size label whether or not a side is chosen.
  int completingCount() const;
  // The point counts of the side and the label steps.
  int sideStep() const { return fixed ? 3 : 4; }
  int labelStep() const { return sideStep() + 1; }
};

// The corners of an opening: p1, p2 the jambs on one wall line, p3, p4 across from them.
struct OpeningCorners {
  PDTPoint<double> p1, p2, p3, p4;
};

// What differs between the tools: the kind loads its block and builds its three groups. Each
// builder returns false, with nothing appended, when a coordinate would not be finite.
class OpeningKind {
 public:
  virtual ~OpeningKind() = default;
  // Loads the block from the settings and answers its rules.
  virtual OpeningRules Load() = 0;
  // The symbol group (door leaves, window glazing) in quadrant q.
  virtual bool Symbol(PDDB* db, int q, PDObject& group, const PDUnitRecord& units,
                      const OpeningCorners& c) = 0;
  // The jamb group in the wall's attributes; a splay moves p3 and p4 to its outer corners.
  virtual bool Jambs(PDDB* db, PDObject& group, const PDUnitRecord& units,
                     const PDAttributeRec& wall, OpeningCorners& c, int q) = 0;
  // The centre-line group, with the label at the p1-p2 end unless flip is false.
  virtual bool Centre(PDDB* db, PDObject& group, const PDUnitRecord& units, const OpeningCorners& c,
                      bool flip) = 0;
  // Cuts wall A at a1, a2 and wall B at a3, a4, appending the four pieces to `result`.
  virtual bool Cut(PDDB* db, PDObjectList result, const PDObjectSpec& wallA,
                   const PDObjectSpec& wallB, const OpeningCorners& a) = 0;
};

// One tool's run. The delegate forwards the host's calls; the state carries one opening's
// progress from call to call.
class OpeningTool {
 public:
  explicit OpeningTool(std::unique_ptr<OpeningKind> kind);

  // host: at the press that starts an object. Forgets the picked walls.
  void toolBeginEditing();
  // host: on every mouse event (0, 1) and once at the commit (2).
  PDObjectList createObjects(CPDDrawingTool* tool, PDDrawingPhase phase);
  // host: after each click.
  bool isDone(CPDDrawingTool* tool);
  // host: after every event.
  void cursorUpdate(CPDDrawingTool* tool);

  // For tests: the corner pairs are exchanged (p1, p2 on the line picked second).
  bool lineeInvertite() const { return lineeInvertite_; }
  int posizione() const { return posizione_; }
  bool lato1() const { return lato1_; }
  // The corners as placed on wall line 1 and across, before any exchange.
  const OpeningCorners& placed() const { return placed_; }

 private:
  struct Call;
  void pickStep(Call& call);
  void placementStep(Call& call);
  void secondJambStep(Call& call);
  void sideStep(Call& call);
  void labelStep(Call& call);
  PDObjectList commit(Call& call);

  // The cursor of the step at n points; none past the label step.
  static void SetCursor(const OpeningRules& rules, int n);
  OpeningCorners corners() const;
  // The corners the centre line and its label are built from: as placed, whatever the exchange.
  OpeningCorners labelCorners() const;
  bool placeSecondJamb(Call& call, const PDTPoint<double>& mouse);
  void chooseSide(Call& call, const PDTPoint<double>& m);
  void chooseQuadrant(const OpeningCorners& c, const PDTPoint<double>& m);
  // Builds the jamb, symbol and centre-line groups into `out` (shared) for quadrant q, and hands
  // back in `cut` the corners where the walls are cut; false, nothing appended, when not finite.
  bool build(Call& call, int q, PDObjectList out, OpeningCorners* cut);
  bool plainBuild(Call& call);
  bool facingStretchHolds(const Call& call) const;

  std::unique_ptr<OpeningKind> kind_;
  PDObjectSpec muro1_;
  PDObjectSpec muro2_;
  bool firstCall_ = true;
  bool facing_ = false;  // the last placement found the walls facing each other
  OpeningCorners placed_;
  bool lineeInvertite_ = false;
  bool lato1_ = false;
  int posizione_ = 0;
};
