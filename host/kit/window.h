// Headless windows: title, frame, visibility, key state, a content view and the first
// responder; shown windows are reported to the window presenter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/kit/export.h"
#include "host/kit/view.h"

namespace kit {

class PD_API Window : public Object {
 public:
  Window();
  explicit Window(Rect frame, std::string title = {});
  ~Window() override;

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  Rect frame() const { return frame_; }
  void setFrame(Rect frame) { frame_ = frame; }
  // Places the window in the middle of the screen (screenFrame()).
  void center();
  // The screen the stand-in pretends to have.
  static Rect screenFrame();

  bool isVisible() const { return visible_; }
  bool isKeyWindow() const;
  // The key window of the process, or nullptr.
  static Window* keyWindow();

  // Puts the window on screen (again) and tells the presenter.
  void orderFront(Object* sender = nullptr);
  // orderFront, then the window becomes the key window.
  void makeKeyAndOrderFront(Object* sender = nullptr);
  // Takes the window off screen; it keeps its contents.
  void orderOut(Object* sender = nullptr);
  // orderOut, telling the presenter the window closed.
  void close();

  // Never null: a window starts with an empty content view of its size.
  View* contentView() const { return contentView_.get(); }
  // Shows a view that someone else owns (a panel's view in the host's settings area). The view
  // leaves the window when it dies or when the window does.
  void hostView(View* root);

  View* firstResponder() const { return firstResponder_; }
  // nullptr clears the first responder. A view not in this window, hidden or refusing the
  // keyboard is refused.
  bool makeFirstResponder(View* view);
  // Tab: the first responder's next valid key view takes the keyboard.
  bool selectNextKeyView();

 private:
  friend class View;
  void forgetView(View* view);
  bool contains(const View* view) const;

  std::string title_;
  Rect frame_;
  bool visible_ = false;
  std::unique_ptr<View> contentView_;
  std::vector<View*> hosted_;
  View* firstResponder_ = nullptr;
};

// What a shown window looked like: its title and the texts of its text fields in view order.
struct PD_API WindowRecord {
  std::string title;
  std::vector<std::string> texts;
};
PD_API WindowRecord recordOf(const Window& window);

// The seam through which shown windows become visible to pdhost and tests.
class PD_API WindowPresenter {
 public:
  virtual ~WindowPresenter();
  // host: each time a window is ordered front, on the thread that showed it (the main thread).
  virtual void windowShown(const Window& window) = 0;
  // host: when a visible window is closed (not when it is only ordered out).
  virtual void windowClosed(const Window& window) = 0;
};

// Keeps what was shown and closed, in order.
class PD_API RecordingWindowPresenter : public WindowPresenter {
 public:
  ~RecordingWindowPresenter() override;
  void windowShown(const Window& window) override;
  void windowClosed(const Window& window) override;
  const std::vector<WindowRecord>& shown() const { return shown_; }
  const std::vector<std::string>& closedTitles() const { return closed_; }
  void clear();

 private:
  std::vector<WindowRecord> shown_;
  std::vector<std::string> closed_;
};

// The current presenter: the one set, else a process-wide recording presenter.
PD_API WindowPresenter& windowPresenter();
// Sets the presenter; nullptr restores the default. Returns the previous one set (or nullptr).
// The caller keeps ownership.
PD_API WindowPresenter* setWindowPresenter(WindowPresenter* presenter);
PD_API RecordingWindowPresenter& defaultWindowPresenter();

}  // namespace kit
