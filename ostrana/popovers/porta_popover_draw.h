// The door popover's preview view: the door of the popover's settings in a 500 mm wall.
#pragma once

#include "host/kit/view.h"

class CPDDrawingTool;
class CPortaDefaults;

class PortaPopoverDraw : public kit::View {
 public:
  // The tool whose drawing the preview draws with; set by the controller once the nib is loaded.
  CPDDrawingTool* tool = nullptr;

  bool isFlipped() const override { return true; }
  // host: whenever the toolkit redraws the view.
  void drawRect(const kit::Rect& dirty) override;
};

// The opening the preview shows: the first leaf, plus the second with two leaves.
double PortaPopoverOpeningWidth(const CPortaDefaults& block);
