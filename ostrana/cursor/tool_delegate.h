// ToolDelegate: a delegate for trying the cursors and the drawing tool by hand, which no palette
// holds. It draws a rectangle between its first two points (from the centre with Option).
#pragma once

#include "ostrana/ostrana_delegate.h"

class ToolDelegate final : public OstranaDelegate {
 public:
  ToolDelegate();
  ~ToolDelegate() override;

  // host: at the press (0), on every later mouse event (1), once when done (2). The rectangle
  // between the first point and the second (the mouse while there is one point), drawn from the
  // first point as its centre while Option is held.
  PDObjectList createObjects(PDDrawingPhase phase) override;
  // host: after each click. Done once two points are acquired.
  bool isDone() override;
};
