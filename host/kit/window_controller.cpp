// Window controllers: lazy nib loading, showing and closing.
#include "host/kit/window_controller.h"

#include <fstream>
#include <sstream>

#include "host/kit/log.h"
#include "host/kit/nib_loader.h"

namespace kit {

// A controller gets its window either from setWindow or lazily from a nib on the first window()
// call. With no owner, or with itself as owner, the nib is loaded through loadNibNamed and its
// "window" outlet sets window_. With another owner, the nib's objects connect to that owner, and
// this controller keeps them in ownObjects_ and takes the first Window among them. windowDidLoad
// runs only when a load ends with a window.
WindowController::WindowController() = default;

WindowController::WindowController(std::string nibName, Bundle* bundle, NibOwner* owner)
    : nibName_(std::move(nibName)), bundle_(bundle), owner_(owner) {}

WindowController::~WindowController() = default;

Window* WindowController::window() {
  // An empty nib name means there is no nib, so window() returns whatever setWindow gave, possibly
  // nullptr. A failed load is tried again on the next call.
  if (window_ == nullptr && !nibName_.empty()) {
    loadWindow();
  }
  return window_;
}

void WindowController::setWindow(std::unique_ptr<Window> window) {
  // A null window clears window_, but objects already owned stay in ownObjects_.
  window_ = window.get();
  if (window) {
    ownObjects_.push_back(std::move(window));
  }
}

void WindowController::showWindow(Object* sender) {
  if (Window* w = window()) {
    w->makeKeyAndOrderFront(sender);
  }
}

void WindowController::close() {
  if (window_ != nullptr) {
    window_->close();
  }
}

void WindowController::windowDidLoad() {}

const NibClass& WindowController::windowControllerNibClass() {
  static const NibClass table{
      "WindowController", nullptr, {outlet("window", &WindowController::window_)}};
  return table;
}

const NibClass& WindowController::nibClass() const {
  return windowControllerNibClass();
}

void WindowController::loadWindow() {
  if (owner_ == nullptr || owner_ == this) {
    if (loadNibNamed(nibName_, bundle_, *this) && window_ != nullptr) {
      windowDidLoad();
    }
    return;
  }
  std::optional<std::filesystem::path> path = pathForNib(nibName_, bundle_);
  // The stream is opened even when no path was found, since an empty path fails to open; that lets
  // a single check cover both cases.
  std::ifstream in(path.value_or(std::filesystem::path{}), std::ios::binary);
  if (!path || !in) {
    log("Could not load nib \"" + nibName_ + "\": no such nib in the bundle");
    return;
  }
  std::ostringstream xml;
  xml << in.rdbuf();
  std::vector<std::unique_ptr<Object>> objects;
  if (!instantiateNib(xml.str(), nibName_, *owner_, objects)) {
    return;
  }
  // Every object is kept whatever its type; only the first Window becomes window_.
  for (auto& object : objects) {
    if (window_ == nullptr) {
      window_ = dynamic_cast<Window*>(object.get());
    }
    ownObjects_.push_back(std::move(object));
  }
  if (window_ != nullptr) {
    windowDidLoad();
  }
}

}  // namespace kit
