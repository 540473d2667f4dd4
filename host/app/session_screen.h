// What plug-ins put on screen or ask of the system while a session command runs, printed to the
// session's output: alerts, windows shown and closed, and web addresses opened.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "host/kit/alert.h"
#include "host/kit/window.h"
#include "host/kit/workspace.h"

namespace pdhost {

// Installed for as long as it lives (around a command that runs plug-in code that may show
// something), then the previous presenters and opener return. Each event is one line:
//   alert "TITLE": "TEXT" [BUTTON] [BUTTON]     the first button is pressed, as by the user
//   window "TITLE" shown: "TEXT" "TEXT"         the texts of its text fields, in view order
//   window "TITLE" closed
//   open "ADDRESS"                              recorded as opened; no browser is started
// Texts are quoted with \", \\ and \n escaped. Main thread only.
class SessionScreen final : public kit::AlertPresenter,
                            public kit::WindowPresenter,
                            public kit::WorkspaceOpener {
 public:
  explicit SessionScreen(std::ostream& out);
  ~SessionScreen() override;
  SessionScreen(const SessionScreen&) = delete;
  SessionScreen& operator=(const SessionScreen&) = delete;

  std::size_t present(const kit::ShownAlert& alert) override;
  void windowShown(const kit::Window& window) override;
  void windowClosed(const kit::Window& window) override;
  bool open(const std::string& url) override;

 private:
  std::ostream& out_;
  kit::AlertPresenter* previousAlerts_;
  kit::WindowPresenter* previousWindows_;
  kit::WorkspaceOpener* previousOpener_;
};

// `text` in double quotes, with \", \\, \n, \t and other control bytes (\xNN) escaped.
std::string screenQuoted(const std::string& text);

}  // namespace pdhost
