// View controllers: lazy nib loading and the appearance callbacks.
#include "host/kit/view_controller.h"

#include "host/kit/nib_loader.h"

namespace kit {

// Controllers create their view lazily: view() calls loadView only while no view is set, and
// viewDidLoad runs only when that load succeeds and also leaves a view. show and hide wrap the
// appearance callbacks around shown_; show runs them on every call, even when already shown, while
// hide does nothing unless shown.
ViewController::ViewController(std::string nibName, Bundle* bundle)
    : nibName_(std::move(nibName)), bundle_(bundle) {}

ViewController::~ViewController() = default;

View* ViewController::view() {
  // Checking view_ after loadView means a load that reports success but sets no view skips
  // viewDidLoad and is tried again on the next call.
  if (view_ == nullptr && loadView() && view_ != nullptr) {
    viewDidLoad();
  }
  return view_;
}

bool ViewController::show() {
  if (view() == nullptr) {
    return false;
  }
  viewWillAppear();
  // shown_ changes between the two callbacks, so isShown answers false during viewWillAppear and
  // true during viewDidAppear.
  shown_ = true;
  viewDidAppear();
  return true;
}

void ViewController::hide() {
  if (!shown_) {
    return;
  }
  viewWillDisappear();
  shown_ = false;
  viewDidDisappear();
}

void ViewController::viewDidLoad() {}
void ViewController::viewWillAppear() {}
void ViewController::viewDidAppear() {}
void ViewController::viewWillDisappear() {}
void ViewController::viewDidDisappear() {}
bool ViewController::becomeKeyResponder() {
  return false;
}

const NibClass& ViewController::viewControllerNibClass() {
  static const NibClass table{
      "ViewController", nullptr, {outlet("view", &ViewController::view_, /*required=*/true)}};
  return table;
}

const NibClass& ViewController::nibClass() const {
  return viewControllerNibClass();
}

bool ViewController::loadView() {
  return loadNibNamed(nibName_, bundle_, *this);
}

void ViewController::setView(std::unique_ptr<View> view) {
  // The controller owns a view set in code; view_ points at it so that view() and loaded() treat
  // it like a nib's view.
  ownView_ = std::move(view);
  view_ = ownView_.get();
}

}  // namespace kit
