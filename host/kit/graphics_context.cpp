// The current graphics context of a drawing pass and its record of fills.
#include "host/kit/graphics_context.h"

namespace kit {
namespace {

// One slot per thread, so a drawing pass on one thread never sees the context of another; the
// scopes below nest through it.
thread_local GraphicsContext* gCurrent = nullptr;

}  // namespace

GraphicsContext::GraphicsContext(Rect bounds, bool flipped, bool drawingToScreen)
    : bounds_(bounds), flipped_(flipped), drawingToScreen_(drawingToScreen) {}

GraphicsContext::~GraphicsContext() {
  // A context destroyed while current clears the slot, so current() does not return a dangling
  // pointer.
  if (gCurrent == this) {
    gCurrent = nullptr;
  }
}

GraphicsContext* GraphicsContext::current() {
  return gCurrent;
}

void GraphicsContext::fillRect(const Rect& rect, double white) {
  fills_.push_back({rect, white});
}

// Saves whatever was current so nested scopes unwind in reverse order: with A current, a scope for
// B makes B current, and its end makes A current again.
CurrentGraphicsContext::CurrentGraphicsContext(GraphicsContext& context) : previous_(gCurrent) {
  gCurrent = &context;
}

CurrentGraphicsContext::~CurrentGraphicsContext() {
  gCurrent = previous_;
}

void drawViewInContext(View& view, GraphicsContext& context) {
  // Lives until the function returns, so the context is current only during drawRect.
  const CurrentGraphicsContext scope(context);
  view.drawRect(view.bounds());
  view.setNeedsDisplay(false);
}

}  // namespace kit
