// Printing alerts, windows and opened addresses of a session.
#include "host/app/session_screen.h"

#include <cstdio>

namespace pdhost {

std::string screenQuoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
          quoted += escaped;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

SessionScreen::SessionScreen(std::ostream& out)
    : out_(out),
      previousAlerts_(kit::setAlertPresenter(this)),
      previousWindows_(kit::setWindowPresenter(this)),
      previousOpener_(kit::Workspace::shared().setOpener(this)) {}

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
  return true;
}

}  // namespace pdhost
