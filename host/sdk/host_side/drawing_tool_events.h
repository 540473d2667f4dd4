// The host's handles on a drawing tool's run: where the mouse is and which points a click
// acquired. The tool driver and tests that set up a run by hand use them; plug-ins only read.
#pragma once

#include "host/kit/export.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/point.h"

class PD_API PDDrawingToolEvents {
 public:
  static void setMouse(CPDDrawingTool& tool, const PDTPoint<double>& point) {
    tool.setMouse(point);
  }
  static void acquirePoint(CPDDrawingTool& tool, const PDTPoint<double>& point) {
    tool.acquirePoint(point);
  }
};
