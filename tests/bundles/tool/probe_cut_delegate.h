// The probe cut tool: picks a line, then cuts it at a distance from its first end that follows
// the mouse (in grid steps while the drawing snaps to its grid) or is typed into its numeric
// entry, so that pdhost's numeric-entry commands, picking and undo of a commit can be checked end
// to end.
#pragma once

#include <memory>

#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"

class ProbeCutDelegate final : public CPDDrawingToolDelegate {
 public:
  // host: with no point acquired (hovering, or the press that starts a run) the line under the
  // mouse is highlighted. With one point, the picked line cut at the distance: its two pieces
  // (preview), or at the commit the picked line deleted with undo and the two pieces returned.
  PDObjectList createObjects(PDDrawingPhase phase) override;
  // host: done at the second click, or at the first when it picked no line.
  bool isDone() override;
  // host: when a run starts; the picked line is forgotten.
  void toolBeginEditing() override;
  // host: when a run starts: one length field "Cut at:" while a line is picked.
  std::shared_ptr<EditHandler> createEditHandler() override;

  // The cut's distance from the picked line's first end, and whether it was typed and locked.
  double distance = 0;
  bool distanceLocked = false;

 private:
  PDObjectSpec picked_;
};
