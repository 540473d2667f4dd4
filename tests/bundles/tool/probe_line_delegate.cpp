// The probe tool's delegate.
#include "tests/bundles/tool/probe_line_delegate.h"

#include <string>

#include "foundation/sound/sound_cues.h"
#include "host/kit/log.h"
#include "host/sdk/host_cursor.h"

PDObjectList ProbeLineDelegate::createObjects(PDDrawingPhase phase) {
  PDObjectList list;
  // Points 0 and 1 are read in every phase, so the line always joins the tool's first two points.
  const PDTPoint<double> first = tool->pointAtIndex(0);
  const PDTPoint<double> second = tool->pointAtIndex(1);
  PDObject line(kLineObj);
  line.SetLinePts(first, second);
  if (phase == kPDPhaseCommit) {
    line.SetLineWidth(2);
    PlayInserObjectSound();
  } else {
    // Outside the commit phase a guide runs from the first point 50 units along x, for example
    // (10,20) to (60,20); the commit adds no guide.
    tool->addConstructionLine(
        PDConstructionLine(PDTLine<double>(first, first + PDTPoint<double>(50, 0))));
  }
  list.Append(line);
  return list;
}

bool ProbeLineDelegate::isDone() {
  // The test is at least two, so the run still counts as done if more than two points are ever
  // held.
  return tool->pts().size() >= 2;
}

void ProbeLineDelegate::cursorUpdate() {
  SetIDCursor(tool->pts().empty() ? 601 : 602);
}

void ProbeLineDelegate::handleFlagsChanged(unsigned long long flags) {
  kit::log("ProbeTool: flags " + std::to_string(flags));
}
