// Headless views: hierarchy, key-view chain and redraw bookkeeping.
#include "host/kit/view.h"

#include <algorithm>

#include "host/kit/window.h"

namespace kit {

// Views form an owning tree: each view owns its subviews through unique_ptr and keeps a raw
// pointer to its superview, while only a root carries a window pointer, so window() walks up to
// the root on demand. The key-view chain is linked both ways: setNextKeyView records this view in
// its target's list of predecessors, so the destructor can unlink every view that points here.
// Redraw is requested per view with setNeedsDisplay and carried out by displayIfNeeded walking the
// tree.
View::View() = default;

View::View(Rect frame) : frame_(frame) {}

// The view is unlinked in both directions before it goes: its own outgoing link leaves the
// target's back list, and each predecessor's nextKeyView_ is nulled, so no view keeps a dangling
// pointer.
View::~View() {
  setNextKeyView(nullptr);
  for (View* previous : previousKeyViews_) {
    previous->nextKeyView_ = nullptr;
  }
  // window() still works here because the superview chain is intact; forgetView drops the first
  // responder if it is this view and removes it from the window's hosted roots.
  if (Window* w = window()) {
    w->forgetView(this);
  }
  // Subviews die first, while their superview pointer is still valid.
  subviews_.clear();
}

View* View::addSubview(std::unique_ptr<View> view) {
  if (!view) {
    return nullptr;
  }
  view->superview_ = this;
  subviews_.push_back(std::move(view));
  return subviews_.back().get();
}

void View::forEachView(const std::function<void(View&)>& visit) {
  visit(*this);
  for (auto& sub : subviews_) {
    sub->forEachView(visit);
  }
}

Window* View::window() const {
  const View* root = this;
  while (root->superview_ != nullptr) {
    root = root->superview_;
  }
  return root->window_;
}

// Removing this view from the old target's back list first means that setting the same target
// again removes and then re-adds it, leaving exactly one entry.
void View::setNextKeyView(View* next) {
  if (nextKeyView_ != nullptr) {
    auto& back = nextKeyView_->previousKeyViews_;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
  }
  nextKeyView_ = next;
  if (next != nullptr) {
    next->previousKeyViews_.push_back(this);
  }
}

// Example: A→B→C→B with B and C refusing: seen starts as {A}, B and C are checked and added, then
// B is found in seen and the answer is nullptr.
View* View::nextValidKeyView() const {
  // The chain may loop anywhere, not only back here: remember what was seen.
  std::vector<const View*> seen{this};
  for (View* v = nextKeyView_; v != nullptr; v = v->nextKeyView_) {
    if (std::find(seen.begin(), seen.end(), v) != seen.end()) {
      return nullptr;
    }
    if (!v->isHidden() && v->acceptsFirstResponder()) {
      return v;
    }
    seen.push_back(v);
  }
  return nullptr;
}

bool View::acceptsFirstResponder() const {
  return false;
}

bool View::becomeFirstResponder() {
  if (Window* w = window()) {
    return w->makeFirstResponder(this);
  }
  // Without a window there is no first responder to set, so the answer is only whether the view
  // would accept the keyboard.
  return acceptsFirstResponder();
}

bool View::isFlipped() const {
  return false;
}

void View::display() {
  drawRect(bounds());
  needsDisplay_ = false;
}

// A parent that needs no redraw still passes the call on to its subviews, and display clears only
// the flag of the view it draws.
void View::displayIfNeeded() {
  if (needsDisplay_) {
    display();
  }
  for (auto& sub : subviews_) {
    sub->displayIfNeeded();
  }
}

void View::drawRect(const Rect&) {}

}  // namespace kit
