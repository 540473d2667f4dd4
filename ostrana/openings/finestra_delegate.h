// The delegate of the window tool.
#pragma once

#include "host/sdk/drawing_tool.h"

class FinestraDelegate : public CPDDrawingToolDelegate {
 public:
  FinestraDelegate();
  ~FinestraDelegate() override;
};
