// Headless windows: showing, key state, first responder, and the window presenter seam.
#include "host/kit/window.h"

#include <algorithm>
#include <atomic>

#include "host/kit/text_field.h"

namespace kit {
namespace {

// The key window and the presenter are process-wide atomics shared by all windows: becoming key
// stores this window, and leaving it through orderOut or destruction clears it only when it still
// names this window. Each window owns a content view whose window_ points back at it, and it may
// host roots that it does not own; the destructor unhooks both, so their views report no window.
// Showing a window reports to the current presenter, whose default records the title and the text
// field contents.
std::atomic<Window*> currentKeyWindow{nullptr};
std::atomic<WindowPresenter*> currentPresenter{nullptr};

constexpr Rect kScreen{0, 0, 1440, 900};

}  // namespace

Window::Window() : Window(Rect{0, 0, 480, 270}) {}

Window::Window(Rect frame, std::string title)
    : title_(std::move(title)),
      frame_(frame),
      contentView_(std::make_unique<View>(Rect{0, 0, frame.width, frame.height})) {
  contentView_->window_ = this;
}

Window::~Window() {
  Window* self = this;
  // compare_exchange clears the key window only if it is this one, so destroying a window that is
  // not key leaves another window key.
  currentKeyWindow.compare_exchange_strong(self, nullptr);
  firstResponder_ = nullptr;
  // Hosted roots outlive the window, so their window_ is cleared to keep them from reaching a dead
  // window.
  for (View* view : hosted_) {
    view->window_ = nullptr;
  }
  // The content view's views must not report to a window that is going away.
  contentView_->window_ = nullptr;
  contentView_.reset();
}

void Window::center() {
  // Example: a default 480×270 window gets x = (1440 − 480) / 2 = 480 and y = (900 − 270) / 2 =
  // 315.
  frame_.x = kScreen.x + (kScreen.width - frame_.width) / 2;
  frame_.y = kScreen.y + (kScreen.height - frame_.height) / 2;
}

Rect Window::screenFrame() {
  return kScreen;
}

bool Window::isKeyWindow() const {
  return currentKeyWindow.load() == this;
}

Window* Window::keyWindow() {
  return currentKeyWindow.load();
}

void Window::orderFront(Object*) {
  visible_ = true;
  windowPresenter().windowShown(*this);
}

void Window::makeKeyAndOrderFront(Object* sender) {
  orderFront(sender);
  currentKeyWindow.store(this);
}

void Window::orderOut(Object*) {
  visible_ = false;
  Window* self = this;
  currentKeyWindow.compare_exchange_strong(self, nullptr);
}

void Window::close() {
  // This is captured before orderOut clears it, so the presenter hears of a close only for a
  // window that was on screen, and closing twice reports once.
  const bool wasVisible = visible_;
  orderOut(nullptr);
  if (wasVisible) {
    windowPresenter().windowClosed(*this);
  }
}

void Window::hostView(View* root) {
  // A root already hosted here is ignored, which keeps hosted_ free of duplicates.
  if (root == nullptr || root->window_ == this) {
    return;
  }
  root->window_ = this;
  hosted_.push_back(root);
}

bool Window::makeFirstResponder(View* view) {
  if (view == nullptr) {
    firstResponder_ = nullptr;
    return true;
  }
  // contains goes by window() through the root, so a view inside a hosted root counts as part of
  // this window.
  if (!contains(view) || view->isHidden() || !view->acceptsFirstResponder()) {
    return false;
  }
  firstResponder_ = view;
  return true;
}

bool Window::selectNextKeyView() {
  if (firstResponder_ == nullptr) {
    return false;
  }
  View* next = firstResponder_->nextValidKeyView();
  // nextValidKeyView has already skipped hidden and refusing views; makeFirstResponder also checks
  // that the next view belongs to this window.
  return next != nullptr && makeFirstResponder(next);
}

void Window::forgetView(View* view) {
  if (firstResponder_ == view) {
    firstResponder_ = nullptr;
  }
  hosted_.erase(std::remove(hosted_.begin(), hosted_.end(), view), hosted_.end());
}

bool Window::contains(const View* view) const {
  return view != nullptr && view->window() == this;
}

WindowRecord recordOf(const Window& window) {
  WindowRecord record{window.title(), {}};
  window.contentView()->forEachView([&record](View& v) {
    // Only text fields are recorded, in the depth-first order of forEachView.
    if (auto* field = dynamic_cast<TextField*>(&v)) {
      record.texts.push_back(field->stringValue());
    }
  });
  return record;
}

WindowPresenter::~WindowPresenter() = default;

RecordingWindowPresenter::~RecordingWindowPresenter() = default;

void RecordingWindowPresenter::windowShown(const Window& window) {
  shown_.push_back(recordOf(window));
}

void RecordingWindowPresenter::windowClosed(const Window& window) {
  closed_.push_back(window.title());
}

void RecordingWindowPresenter::clear() {
  shown_.clear();
  closed_.clear();
}

RecordingWindowPresenter& defaultWindowPresenter() {
  // The recording presenter is created on first use and never deleted.
  static auto* presenter = new RecordingWindowPresenter;
  return *presenter;
}

WindowPresenter& windowPresenter() {
  WindowPresenter* set = currentPresenter.load();
  // A null stored presenter means the default one.
  return set != nullptr ? *set : defaultWindowPresenter();
}

WindowPresenter* setWindowPresenter(WindowPresenter* presenter) {
  return currentPresenter.exchange(presenter);
}

}  // namespace kit
