// View controllers: a view loaded from a nib on first request, with the toolkit's callbacks in
// the toolkit's order, and the host's show and hide of a settings panel.
#pragma once

#include <memory>
#include <string>

#include "host/kit/export.h"
#include "host/kit/nib_class.h"
#include "host/kit/view.h"

namespace kit {

class Bundle;

class PD_API ViewController : public NibOwner {
 public:
  // initWithNibName:bundle:. Nothing is loaded until the view is asked for.
  ViewController(std::string nibName, Bundle* bundle);
  ~ViewController() override;

  const std::string& nibName() const { return nibName_; }
  Bundle* nibBundle() const { return bundle_; }

  // The view; on first request the nib is loaded: objects created, outlets and actions
  // connected, awakeFromNib, then viewDidLoad. nullptr when the nib does not load (the loader
  // has logged why); the next request tries again.
  View* view();
  bool loaded() const { return view_ != nullptr; }

  // host: the panel is about to be shown (each time): loads the view if needed, then
  // viewWillAppear and viewDidAppear. False when the view cannot be loaded.
  bool show();
  // host: the panel is going away: viewWillDisappear and viewDidDisappear, when it was shown.
  void hide();
  bool isShown() const { return shown_; }

  // host: once, after the nib is loaded and connected.
  virtual void viewDidLoad();
  // host: every time the view is about to be shown.
  virtual void viewWillAppear();
  virtual void viewDidAppear();
  // host: every time the view is about to go away.
  virtual void viewWillDisappear();
  virtual void viewDidDisappear();
  // host: asks the panel to put the keyboard in its first field; false when it did not.
  virtual bool becomeKeyResponder();

  // The outlet "view" (required). Controllers pass this as the base of their own table.
  static const NibClass& viewControllerNibClass();
  const NibClass& nibClass() const override;

 protected:
  // Loads the nib with this controller as owner; a controller that builds its view in code
  // overrides it and calls setView. Returns whether a view is set.
  virtual bool loadView();
  void setView(std::unique_ptr<View> view);

 private:
  std::string nibName_;
  Bundle* bundle_;
  View* view_ = nullptr;
  std::unique_ptr<View> ownView_;  // a view set in code; a nib's view is kept by NibOwner
  bool shown_ = false;
};

}  // namespace kit
