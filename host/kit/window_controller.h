// Window controllers: a window loaded from a nib on first request, shown and closed on request.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/kit/export.h"
#include "host/kit/nib_class.h"
#include "host/kit/window.h"

namespace kit {

class Bundle;

class PD_API WindowController : public NibOwner {
 public:
  // A controller without a window; one comes from setWindow or from a nib loaded with this
  // controller as owner (its "window" outlet).
  WindowController();
  // initWithWindowNibName:owner:. The nib is loaded when the window is first asked for. With
  // another owner (which must outlive this controller), the nib connects to that owner and this
  // controller takes the nib's first window.
  WindowController(std::string nibName, Bundle* bundle, NibOwner* owner = nullptr);
  ~WindowController() override;

  // Loads the nib on first request; nullptr when there is none or it fails (logged).
  Window* window();
  bool isWindowLoaded() const { return window_ != nullptr; }
  void setWindow(std::unique_ptr<Window> window);

  // Shows the window, making it key and front.
  void showWindow(Object* sender = nullptr);
  // Closes the window, if one is loaded.
  void close();

  // host: once, after the window's nib is loaded and connected.
  virtual void windowDidLoad();

  // The outlet "window". Controllers pass this as the base of their own table.
  static const NibClass& windowControllerNibClass();
  const NibClass& nibClass() const override;

 private:
  void loadWindow();

  std::string nibName_;
  Bundle* bundle_ = nullptr;
  NibOwner* owner_ = nullptr;
  Window* window_ = nullptr;
  // A window set in code, or the objects of a nib whose owner is someone else.
  std::vector<std::unique_ptr<Object>> ownObjects_;
};

}  // namespace kit
