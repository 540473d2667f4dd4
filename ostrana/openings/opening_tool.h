// The one run of steps of the door and window tools: wall picks, jamb placement, the side and
// label steps, the completing count and the commit that cuts the wall, for any opening kind.
#pragma once

#include <memory>

#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/edit_handler.h"
#include "ostrana/openings/opening_kinds.h"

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

  // The cursor of the step under `rules`; none past the label step.
  static void SetCursor(const OpeningRules& rules, OpeningStep step);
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
