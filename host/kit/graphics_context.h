// The graphics context a view draws into during drawRect: whether it goes to the screen, and the
// rectangles filled in it.
#pragma once

#include <vector>

#include "host/kit/export.h"
#include "host/kit/view.h"

namespace kit {

// One solid fill: the rectangle in the view's coordinates and its grey level (1 white).
struct PD_API Fill {
  Rect rect;
  double white = 1.0;
};

// Headless: a context keeps what was drawn for whoever made it (a host that renders or saves the
// view, a test). Subclasses record more; the base records fills.
class PD_API GraphicsContext {
 public:
  // `bounds`: the view's bounds; `flipped`: whether y grows downward, as the view says;
  // `drawingToScreen`: false for a printing or picture context.
  GraphicsContext(Rect bounds, bool flipped, bool drawingToScreen);
  virtual ~GraphicsContext();
  GraphicsContext(const GraphicsContext&) = delete;
  GraphicsContext& operator=(const GraphicsContext&) = delete;

  // The context of the drawRect in progress on this thread, or nullptr outside one.
  static GraphicsContext* current();

  Rect bounds() const { return bounds_; }
  bool isFlipped() const { return flipped_; }
  bool isDrawingToScreen() const { return drawingToScreen_; }

  // NSRectFill with a grey: recorded, nothing else.
  void fillRect(const Rect& rect, double white = 1.0);
  const std::vector<Fill>& fills() const { return fills_; }

 private:
  Rect bounds_;
  bool flipped_;
  bool drawingToScreen_;
  std::vector<Fill> fills_;
};

// Makes a context current for its lifetime, restoring the one before it.
class PD_API CurrentGraphicsContext {
 public:
  explicit CurrentGraphicsContext(GraphicsContext& context);
  ~CurrentGraphicsContext();
  CurrentGraphicsContext(const CurrentGraphicsContext&) = delete;
  CurrentGraphicsContext& operator=(const CurrentGraphicsContext&) = delete;

 private:
  GraphicsContext* previous_;
};

// Draws `view` into `context` as the toolkit's drawing pass does: the context is current during
// drawRect over the view's bounds, and the redraw request is cleared.
PD_API void drawViewInContext(View& view, GraphicsContext& context);

}  // namespace kit
