// Printing alerts, windows and opened addresses of a session.
#include "host/app/session_screen.h"

#include "host/app/quoting.h"

namespace pdhost {

std::string screenQuoted(const std::string& text) {
  return quotedText(text);
}

// Takes over the alert and window presenters and the shared workspace's opener, keeping each
// previous one for the destructor.
SessionScreen::SessionScreen(std::ostream& out)
    : out_(out),
      previousAlerts_(kit::setAlertPresenter(this)),
      previousWindows_(kit::setWindowPresenter(this)),
      previousOpener_(kit::Workspace::shared().setOpener(this)) {}

// Restores the three seams in the reverse order of installation.
SessionScreen::~SessionScreen() {
  kit::Workspace::shared().setOpener(previousOpener_);
  kit::setWindowPresenter(previousWindows_);
  kit::setAlertPresenter(previousAlerts_);
}

std::size_t SessionScreen::present(const kit::ShownAlert& alert) {
  out_ << "alert " << screenQuoted(alert.messageText) << ": "
       << screenQuoted(alert.informativeText);
  for (const std::string& button : alert.buttons) {
    out_ << " [" << button << ']';
  }
  out_ << '\n';
  // Answering 0 presses the first button, which runModal turns into kAlertFirstButtonReturn.
  return 0;
}

void SessionScreen::windowShown(const kit::Window& window) {
  const kit::WindowRecord record = kit::recordOf(window);
  out_ << "window " << screenQuoted(record.title) << " shown:";
  for (const std::string& text : record.texts) {
    out_ << ' ' << screenQuoted(text);
  }
  out_ << '\n';
}

void SessionScreen::windowClosed(const kit::Window& window) {
  out_ << "window " << screenQuoted(window.title()) << " closed\n";
}

bool SessionScreen::open(const std::string& url) {
  out_ << "open " << screenQuoted(url) << '\n';
  // The address is only printed and reported as opened; the previous opener is not called.
  return true;
}

}  // namespace pdhost
