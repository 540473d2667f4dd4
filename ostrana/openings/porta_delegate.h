// The delegate of the door tool.
#pragma once

#include "host/sdk/drawing_tool.h"

class PortaDelegate : public CPDDrawingToolDelegate {
 public:
  PortaDelegate();
  ~PortaDelegate() override;
};
