// Script command that lists the host's menu or chooses one of its commands as the user does.
#include "host/app/command_registry.h"
#include "host/app/session.h"
#include "host/app/session_screen.h"
#include "host/sdk/host_side/menu_control.h"
#include "host/sdk/menu.h"

namespace pdhost {
namespace {

// Null when the session has no drawing; the menu calls below are then given null as their drawing.
PDDB* activeDrawing(Session& session) {
  return session.hasDrawing() ? &session.drawing() : nullptr;
}

void listMenu(Session& session) {
  PDDB* db = activeDrawing(session);
  // One line per item in menu order. A spacer prints "----" instead of its title, and every line
  // ends with the item's enabled state, asked against the active drawing.
  for (PDMenuHandler* item : PDMenuItems()) {
    session.out() << (item->IsSpacer() ? std::string("----") : screenQuoted(item->Title()))
                  << (item->Enabled(db) ? " (enabled)" : " (disabled)") << '\n';
  }
}

void chooseMenuItem(Session& session, const std::string& title) {
  // Lives for the whole choice. Per the help text, addresses the chosen command opens are printed
  // on the session output rather than opened.
  const SessionScreen screen(session.out());
  const PDMenuChoice choice = PDChooseMenuItem(title, activeDrawing(session));
  // An unknown title is an error that points the user to the listing form of the command.
  if (!choice.found) {
    throw ScriptError("the menu has no item " + screenQuoted(title) +
                      " (the menu command lists the items)");
  }
  // Enabled is tested first, so a disabled item prints "disabled" whatever performed holds.
  session.out() << "menu " << screenQuoted(title) << ": "
                << (!choice.enabled    ? "disabled"
                    : choice.performed ? "performed"
                                       : "not performed")
                << '\n';
}

const CommandRegistration menuCommand{{
    "menu",
    "menu [TITLE]",
    "Without a title, lists the host's menu in order: each item's title (\"----\" for a spacer) "
    "and whether it is enabled. With a title, chooses that item as the user does: asks whether "
    "it is enabled, performs it if so and prints \"menu TITLE: performed\", \"not performed\" or "
    "\"disabled\". Work the command queues on the main queue runs at the next run command; "
    "addresses it opens are printed (\"open ADDRESS\"), never opened.",
    [](Session& session, const Arguments& args) {
      // Zero arguments lists the menu; one argument is the title to choose.
      args.expectCount(0, 1);
      if (args.empty()) {
        listMenu(session);
      } else {
        chooseMenuItem(session, args.word(0));
      }
    },
}};

}  // namespace
}  // namespace pdhost
