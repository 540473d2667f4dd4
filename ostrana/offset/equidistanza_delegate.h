// The delegate of the offset tool.
#pragma once

#include "host/sdk/drawing_tool.h"

class EquidistanzaDelegate : public CPDDrawingToolDelegate {
 public:
  EquidistanzaDelegate();
  ~EquidistanzaDelegate() override;
};
