// The origins tool: Shift taps, the plan/elevation alternation, the drop and the commit.
#include "brevand/tools/origini_delegate.h"

#include <utility>

#include "brevand/base_line_markers.h"
#include "brevand/cursor/cursor_setters.h"
#include "brevand/settings.h"
#include "brevand/tools/click_rule.h"
#include "foundation/finite_shape.h"
#include "foundation/sound/sound_cues.h"
#include "host/kit/log.h"
#include "host/sdk/drawing.h"

namespace {

// True while the next committed drag sets the plan base line, false for the elevation's. It
// outlives the runs of the tool but not the process: every load starts with the plan.
bool pianta = true;
}  // namespace

void OriginiDelegate::handleFlagsChanged(unsigned long long flags) {
  BrevandToolDelegate::handleFlagsChanged(flags);
  shift.flagsChanged(flags);
}

bool OriginiDelegate::isDone() {
  return IsDoneBy(tool, optionDown ? ClickKind::kOneClick : ClickKind::kTwoClick);
}

void OriginiDelegate::cursorUpdate() {
  if (optionDown) {
    SetDumpCursor();
  } else if (pianta) {
    SetPiantaCursor();
  } else {
    SetProspettoCursor();
  }
}

PDObjectList OriginiDelegate::createObjects(PDDrawingPhase phase) {
  PDDB* db = tool != nullptr ? tool->db() : nullptr;
  // Without a drawing there is nothing to show and no drag to store.
  if (db == nullptr) {
    return {};
  }
  const PDTPoint<double> p0 = tool->pointAtIndex(0);
  PDTPoint<double> p1 = tool->pointAtIndex(1);
  cursorUpdate();
  // A tap switches the base line only before the press that starts a drag; during one it is
  // dropped.
  if (shift.take()) {
    if (phase == kPDPhaseStart) {
      pianta = !pianta;
      PlaySwitchSound();
    }
  }
  if (!shift.down()) {
    db->Restrict(p0, p1);
  }
  const double angle = PDTLine<double>(p0, p1).Angle();
  const double zoom = db->Zoom();
  PDObjectList list;
  if (phase == kPDPhaseTracking) {
    list.Append(pianta ? DrawPiantaBaseLine(db, p0, angle, zoom, false)
                       : DrawProspettoBaseLine(db, p0, angle, zoom, false));
    return list;
  }
  if (phase == kPDPhaseStart) {
    list.Append(DrawPiantaBaseLine(db, zoom, false));
    list.Append(DrawProspettoBaseLine(db, zoom, false));
    return list;
  }
  if (optionDown) {
    return drop(db, zoom);
  }
  return commit(p0, angle);
}

PDObjectList OriginiDelegate::drop(PDDB* db, double zoom) {
  PDObjectList list;
  bool leftOut = false;
  for (PDObject marker :
       {DrawPiantaBaseLine(db, zoom, true), DrawProspettoBaseLine(db, zoom, true)}) {
    // A damaged stored base line would put a marker with coordinates that are not finite into
    // the drawing: it stays out, and the other one still goes in.
    if (IsFiniteShape(marker)) {
      list.Append(std::move(marker));
    } else {
      leftOut = true;
    }
  }
  if (leftOut) {
    kit::log("Origini: a stored base line is not finite and was left out of the drop");
  }
  if (list.empty()) {
    PlayErrorSound();
  } else {
    PlayDropSound();
  }
  return list;
}

PDObjectList OriginiDelegate::commit(const PDTPoint<double>& p0, double angle) {
  if (pianta) {
    SetPiantaBasePt(p0);
    SetPiantaBaseAngle(angle);
  } else {
    SetProspettoBasePt(p0);
    SetProspettoBaseAngle(angle);
  }
  pianta = !pianta;
  // Nothing goes into the drawing: every tool reads the new base line from its next call.
  return {};
}
