// Headless views: a frame, owned subviews, hidden state, the window they sit in, the key-view
// chain and redraw requests.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/kit/export.h"
#include "host/kit/object.h"

namespace kit {

class Window;

// x and y of the origin, then the size; in points.
struct PD_API Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const Rect&) const = default;
};

class PD_API View : public Object {
 public:
  View();
  explicit View(Rect frame);
  // Clears the key-view links that point here and the window's first responder if it is this.
  ~View() override;

  Rect frame() const { return frame_; }
  void setFrame(Rect frame) { frame_ = frame; }
  // The frame in the view's own coordinates: origin (0, 0).
  Rect bounds() const { return {0, 0, frame_.width, frame_.height}; }
  // Headless views are never scrolled or clipped: the whole of the bounds.
  Rect visibleRect() const { return bounds(); }

  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }

  View* superview() const { return superview_; }
  const std::vector<std::unique_ptr<View>>& subviews() const { return subviews_; }
  // Takes ownership; returns the view added.
  View* addSubview(std::unique_ptr<View> view);
  // Depth first, this view first, subviews in order.
  void forEachView(const std::function<void(View&)>& visit);

  // The window of the view's root: a window's content view, or a root the window hosts.
  Window* window() const;

  // The Tab chain. A view that dies leaves the chain of the views that pointed to it empty.
  View* nextKeyView() const { return nextKeyView_; }
  void setNextKeyView(View* next);
  // The first view along the chain, after this one, that can take the keyboard (skips hidden or
  // refusing views, stops after one full turn); nullptr when none.
  View* nextValidKeyView() const;

  virtual bool acceptsFirstResponder() const;
  // Makes this view its window's first responder when it has a window; answers whether it
  // accepts the keyboard.
  virtual bool becomeFirstResponder();

  // Whether y grows downward in the view's own coordinates; false by default, as on the
  // platform, whose views put the origin at the bottom left.
  virtual bool isFlipped() const;
  void setNeedsDisplay(bool needed) { needsDisplay_ = needed; }
  bool needsDisplay() const { return needsDisplay_; }
  // Draws now: drawRect over the bounds, then the request is cleared.
  void display();
  // Draws this view and its subviews where a redraw was requested.
  void displayIfNeeded();
  // host: when the view is displayed; the default draws nothing.
  virtual void drawRect(const Rect& dirty);

 private:
  friend class Window;
  Rect frame_;
  bool hidden_ = false;
  bool needsDisplay_ = false;
  View* superview_ = nullptr;
  std::vector<std::unique_ptr<View>> subviews_;
  Window* window_ = nullptr;  // set on a root that a window shows
  View* nextKeyView_ = nullptr;
  std::vector<View*> previousKeyViews_;  // the views whose next key view is this
};

}  // namespace kit
