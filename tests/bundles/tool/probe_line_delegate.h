// The probe tool: a two-click line whose every host call leaves a trace (preview, guide, cursor,
// sound, log line), so that pdhost's driving of a tool can be checked end to end.
#pragma once

#include "host/sdk/drawing_tool.h"

class ProbeLineDelegate final : public CPDDrawingToolDelegate {
 public:
  // host: on the press that starts a run (0), on every later event (1), once when done (2).
  // Phases 0 and 1 return the line from the first click to the mouse and add a guide straight
  // down from the first click; phase 2 returns the line between the two clicks, pen width 2, and
  // plays the insert cue.
  PDObjectList createObjects(PDDrawingPhase phase) override;
  // host: after each click and at each release. Done at the second click.
  bool isDone() override;
  // host: after every event. Host cursor 601 before the first click, 602 after it.
  void cursorUpdate() override;
  // host: when the modifier keys change. Logs "ProbeTool: flags N".
  void handleFlagsChanged(unsigned long long flags) override;
};
